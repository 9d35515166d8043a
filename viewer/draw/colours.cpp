#include "viewer/draw/colours.h"

namespace {

struct Colour {
  Rgb normal;
  Rgb highContrast;  // darker, reading on the pale background with wide lines
};

const Colour TABLE[] = {
    {{1, 0, 0}, {0.75f, 0, 0}},          // RED
    {{0, 1, 0}, {0, 0.45f, 0}},          // GREEN
    {{0, 0, 1}, {0, 0, 0.8f}},           // BLUE
    {{1, 1, 0}, {0.6f, 0.35f, 0}},       // YELLOW: dark gold, still its hue
    {{1, 0.5f, 0}, {0.75f, 0.3f, 0}},    // ORANGE
    {{1, 0, 1}, {0.6f, 0, 0.6f}},        // MAGENTA
    {{0, 1, 1}, {0, 0.4f, 0.5f}},        // CYAN
    {{0.5f, 0, 0.5f}, {0.4f, 0, 0.4f}},  // PURPLE
    {{1, 1, 1}, {0.35f, 0.35f, 0.35f}},  // WHITE: grey, white would vanish
    {{0, 0, 0}, {0, 0, 0}},              // BLACK
};

}  // namespace

bool colourValues(ColourCode code, Rgb& rgb, Palette palette) {
  if (code < RED || code > BLACK) {
    return false;
  }
  const Colour& colour = TABLE[code];
  rgb = palette == Palette::HIGH_CONTRAST ? colour.highContrast : colour.normal;
  return true;
}
