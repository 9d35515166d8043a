/*
 * Fills each output line greedily, word by word, and starts a new one when the next word would
 * make it too wide. Input lines are never joined.
 */
#include "viewer/replay/caption_wrap.h"

namespace {

int characters(const std::string& text) {
  return static_cast<int>(text.size());
}

}  // namespace

std::vector<std::string> wrapCaption(const std::vector<std::string>& lines, int width,
                                     int (*measure)(const std::string&)) {
  if (measure == nullptr) {
    measure = characters;
  }
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t at = 0;
    // The test includes the line's end, so an empty line still gives one empty line.
    while (at <= line.size()) {
      std::size_t end = line.find(' ', at);
      if (end == std::string::npos) {
        end = line.size();
      }
      const std::string word = line.substr(at, end - at);
      // At width 5, "aa bb cc" gives "aa bb" (exactly 5 fits) and "cc".
      if (!current.empty() && measure(current + " " + word) > width) {
        wrapped.push_back(current);
        current = word;
      } else {
        current += (current.empty() ? "" : " ") + word;
      }
      at = end + 1;
    }
    wrapped.push_back(current);
  }
  return wrapped;
}
