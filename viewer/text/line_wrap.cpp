/*
 * Fills lines greedily, word by word, measuring the joined text each time rather than summing word
 * widths.
 */
#include "viewer/text/line_wrap.h"

namespace {

int characters(const std::string& text) {
  return static_cast<int>(text.size());
}

}  // namespace

std::vector<std::string> wrapLines(const std::vector<std::string>& lines, const WrapRule& rule) {
  int (*const measure)(const std::string&) = rule.measure != nullptr ? rule.measure : characters;
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    const std::vector<bool> may =
        rule.breakable != nullptr ? rule.breakable(line) : std::vector<bool>(line.size(), true);
    std::string current;
    std::size_t at = 0;
    // With <=, an empty line still yields one empty word and so one output line, and a trailing
    // space yields a last empty word.
    while (at <= line.size()) {
      std::size_t end = line.find(' ', at);
      while (end != std::string::npos && !may[end]) {
        end = line.find(' ', end + 1);
      }
      if (end == std::string::npos) {
        end = line.size();
      }
      const std::string word = line.substr(at, end - at);
      if (!current.empty() && measure(current + " " + word) > rule.width) {
        // At width 5 in characters, "abcde fg" carries the space and gives "abcde" and " fg",
        // while "abcd fg" has room for it, drops it and gives "abcd" and "fg".
        const bool carried = rule.carrySpaceOfFullLine && measure(current + " ") > rule.width;
        wrapped.push_back(current);
        current = carried ? " " + word : word;
      } else {
        current += (current.empty() ? "" : " ") + word;
      }
      at = end + 1;
    }
    wrapped.push_back(current);
  }
  return wrapped;
}
