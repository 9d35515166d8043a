#pragma once

#include "geometry/primitives.h"

// The colours the picture is drawn in, as GL's floats from 0 to 1.
struct Rgb {
  float r = 0, g = 0, b = 0;
};

// Which of the two colour sets: the picture's own, or the darker one of high contrast,
// for projectors and print.
enum class Palette { DEFAULT, HIGH_CONTRAST };

// The RGB of a colour code in the palette; false (and rgb untouched) for a code outside
// 0..9, which has none, so that the previous colour stays in force.
bool colourValues(ColourCode code, Rgb& rgb, Palette palette = Palette::DEFAULT);
