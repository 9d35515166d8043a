#pragma once

#include <vector>

// One binding as the help shows it: the keys or buttons, and what they do.
struct HelpLine {
  const char* keys;
  const char* meaning;
};

// Every key and every mouse binding of the window, one line each, in Croatian without
// the letters the window's bitmap fonts lack. The single list the help panel and the
// console help print.
std::vector<HelpLine> helpLines();

// The help panel's heading, its first line: it names the key that starts the replay,
// which a newcomer would not look for.
constexpr const char* HELP_TITLE = "tipke i mis (razmaknica: algoritam korak po korak)";

// The one line for a terminal's standard error as the window opens.
constexpr const char* WINDOW_HINT = "prozor: h pomoc, razmaknica korak po korak, Esc izlaz";
