#pragma once

#include <string>
#include <vector>

// The caption's lines broken at spaces as wrapLines breaks them, so that none is wider
// than width, measured by measure (by default in characters); a word wider than that
// stands alone. A coordinate pair and an edge named in words count as one word.
std::vector<std::string> wrapCaption(const std::vector<std::string>& lines, int width,
                                     int (*measure)(const std::string&) = nullptr);
