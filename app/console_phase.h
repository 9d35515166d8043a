#pragma once

#include <cstdio>

// Reads the polygon (count, then x and y of each vertex, with Croatian prompts),
// orders it, puts its outline into the scene and triangulates it, writing the
// prompts and the ear-search trace to out. out is flushed before this returns, so the
// console text is complete before any window appears.
//
// A count above the table's size reads only the first MAX_VERTICES vertices and
// leaves the rest of the input unread.
void runConsolePhase(std::FILE* in = stdin, std::FILE* out = stdout);
