#pragma once

#include <cstdio>

// What `triangulate --help` and `--version` print, in Croatian without diacritics like
// the rest of the program.

// The whole help: what the program does, what it reads, its options, then the window's
// mouse and key bindings as its help panel lists them.
void printUsage(std::FILE* out);

// "triangulate" and the version, one line.
void printVersion(std::FILE* out);
