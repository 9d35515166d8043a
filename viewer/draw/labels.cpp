#include "viewer/draw/labels.h"

#include <cmath>

std::string labelText(int index, int typed) {
  std::string text = std::to_string(index);
  if (typed > 0) {
    text += " (" + std::to_string(typed) + ".)";
  }
  return text;
}

bool placeLabel(int index, int typed, WindowPoint p, int width, int height, Label& label) {
  // Negated tests, so that NaN fails them too.
  if (!(p.depth >= 0 && p.depth <= 1 && p.x >= 0 && p.x < width && p.y >= 0 && p.y < height)) {
    return false;
  }
  label.text = labelText(index, typed);
  label.x = static_cast<int>(std::floor(p.x)) + LABEL_OFFSET;
  label.y = static_cast<int>(std::floor(p.y)) + LABEL_OFFSET;
  return true;
}
