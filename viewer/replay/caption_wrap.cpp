#include "viewer/replay/caption_wrap.h"

#include <regex>

namespace {

int characters(const std::string& text) {
  return static_cast<int>(text.size());
}

// Whether each space of the line may take a break: not within a coordinate pair
// "(7, 5)" nor within an edge named in words ("od odrezanog temena 1. do temena 1"),
// which read as one name.
std::vector<bool> breakable(const std::string& line) {
  static const std::regex kept(
      "\\([^ ()]+, [^ ()]+\\)|od (odrezanog )?temena [0-9]+\\.? do (odrezanog )?temena "
      "[0-9]+\\.?");
  std::vector<bool> may(line.size(), true);
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kept); it != std::sregex_iterator();
       ++it) {
    const std::size_t from = static_cast<std::size_t>(it->position()),
                      to = from + static_cast<std::size_t>(it->length());
    for (std::size_t k = from; k < to; ++k) {
      may[k] = false;
    }
  }
  return may;
}

}  // namespace

std::vector<std::string> wrapCaption(const std::vector<std::string>& lines, int width,
                                     int (*measure)(const std::string&)) {
  if (measure == nullptr) {
    measure = characters;
  }
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    const std::vector<bool> may = breakable(line);
    std::string current;
    std::size_t at = 0;
    while (at <= line.size()) {
      std::size_t end = line.find(' ', at);
      while (end != std::string::npos && !may[end]) {
        end = line.find(' ', end + 1);
      }
      if (end == std::string::npos) {
        end = line.size();
      }
      const std::string word = line.substr(at, end - at);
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
