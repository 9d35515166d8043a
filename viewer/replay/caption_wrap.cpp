#include "viewer/replay/caption_wrap.h"

#include <regex>

#include "viewer/text/line_wrap.h"

namespace {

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
  WrapRule rule;
  rule.width = width;
  rule.measure = measure;
  rule.breakable = breakable;
  return wrapLines(lines, rule);
}
