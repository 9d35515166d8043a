#pragma once

#include <cstdio>

// Reads the polygon (count, then x and y of each vertex, with Croatian prompts),
// orders it, puts its outline into the scene and triangulates it, writing the
// prompts and the ear-search trace to out. out is flushed before this returns, so the
// console text is complete before any window appears.
//
// A count above the table's size reads only the first MAX_VERTICES vertices and
// leaves the rest of the input unread.
//
// What goes wrong with the input (a value that is no number, the input ending early, a
// count out of range, nan or inf, a pass with no ear) is said on err, one line each as
// it happens; out and every value stay as they would be without it. A correct input
// writes nothing to err.
void runConsolePhase(std::FILE* in = stdin, std::FILE* out = stdout, std::FILE* err = stderr);

// Puts the vertex table, the scene and the triangulation record back to their start-up
// values, so that runConsolePhase can run again in the same process on new input and
// give what a fresh start gives. The scene keeps the room it has, so a run allocates
// nothing new.
void resetPolygonState();
