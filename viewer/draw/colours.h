#pragma once

#include "geometry/primitives.h"

// The colours the picture is drawn in, as GL's floats from 0 to 1.
struct Rgb {
  float r = 0, g = 0, b = 0;
};

// The window's background, its clear colour, and the colour of its own texts (captions,
// panels, handouts), on which every other colour is chosen to stand out.
constexpr Rgb BACKGROUND_COLOUR{0.9f, 0.9f, 0.8f};
constexpr Rgb TEXT_COLOUR{0.1f, 0.1f, 0.2f};

// Which of the two colour sets: the picture's own, or the darker one of high contrast,
// for projectors and print.
enum class Palette { DEFAULT, HIGH_CONTRAST };

// The RGB of a colour code in the palette; false (and rgb untouched) for a code outside
// 0..9, which has none, so that the previous colour stays in force.
bool colourValues(ColourCode code, Rgb& rgb, Palette palette = Palette::DEFAULT);
