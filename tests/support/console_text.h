#pragma once

// The console's text as the dialogue defines it: the prompts, then the ear search's
// trace of table indices, one a line.

#include <string>

// The prompts for vertices 1..count, as they appear when the count is read.
inline std::string prompts(int count) {
  std::string text = "unesi broj temena: ";
  for (int k = 1; k <= count; ++k) {
    text += "unesi x koordinatu " + std::to_string(k) + ". temena: ";
    text += "unesi y koordinatu " + std::to_string(k) + ". temena: ";
  }
  return text;
}

// The trace of the given entries, in their order.
inline std::string indexLines(const int* entries, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    text += std::to_string(entries[k]) + "\n";
  }
  return text;
}

// The trace of the entries from, from + 1, ..., to.
inline std::string indices(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) {
    text += std::to_string(i) + "\n";
  }
  return text;
}
