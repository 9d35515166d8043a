#pragma once

#include <string>
#include <vector>

// How lines of text break at spaces: the replay's caption in its font, the handout's
// columns in characters.
struct WrapRule {
  int width = 0;  // no line wider than this, but for a word wider on its own
  int (*measure)(const std::string& text) = nullptr;  // a text's width; null: its characters
  // Which of a line's characters are spaces that may take a break; null: every space.
  std::vector<bool> (*breakable)(const std::string& line) = nullptr;
  // The space a line breaks at is dropped; with this, one that would not fit on the
  // line it ends (the line is full without it) begins the next line instead.
  bool carrySpaceOfFullLine = false;
};

// Each line broken at the spaces it may break at, each piece taking as many words as fit
// in the width; a word wider than that stands alone. An empty line stays one.
std::vector<std::string> wrapLines(const std::vector<std::string>& lines, const WrapRule& rule);
