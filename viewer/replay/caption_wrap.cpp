#include "viewer/replay/caption_wrap.h"

std::vector<std::string> wrapCaption(const std::vector<std::string>& lines, int width) {
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t at = 0;
    while (at <= line.size()) {
      std::size_t end = line.find(' ', at);
      if (end == std::string::npos) {
        end = line.size();
      }
      const std::string word = line.substr(at, end - at);
      if (!current.empty() && static_cast<int>(current.size() + 1 + word.size()) > width) {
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
