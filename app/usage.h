#pragma once

#include <cstdio>

// What `triangulate --help` and `--version` print, in Croatian without diacritics like
// the rest of the program.

// One mouse or key binding of the window: what to press, and what it does.
struct BindingLine {
  const char* keys;
  const char* meaning;
};

// The window's mouse and key bindings, one line each. Kept apart from the rest of the
// help so that the help panel in the window can show the same list.
extern const BindingLine BINDING_LINES[];
extern const int BINDING_LINE_COUNT;

// The whole help: what the program does, what it reads, its options, then the bindings.
void printUsage(std::FILE* out);

// "triangulate" and the version, one line.
void printVersion(std::FILE* out);
