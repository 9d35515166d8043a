#pragma once

#include <string>

// --handout FILE: after the console phase, the replay of its polygon as one PDF (one
// step a page, after a first page with the typed polygon, the console text and the step
// table), or, for a name ending in .svg, the first picture as SVG; no window opens.
// Says on standard error what was written, or, in Croatian, which file failed and why.
// Returns the exit status: 0 when the file was written whole, else 1.
int writeHandout(const std::string& path, const std::string& consoleText);

// The console phase as always (its text on standard output, messages on standard
// error), its text kept, then the handout into path; a null path (--handout last)
// gets its message and status 1 after the console phase.
int runHandout(const char* path);
