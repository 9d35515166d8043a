#pragma once

#include <string>
#include <vector>

// The caption's lines broken at spaces so that none is longer than width characters
// (a word longer than that stands alone).
std::vector<std::string> wrapCaption(const std::vector<std::string>& lines, int width);
