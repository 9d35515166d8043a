#pragma once

#include <cstddef>
#include <vector>

#include "viewer/draw/colours.h"
#include "viewer/draw/labels.h"

// The labels' font and its size, the large one for high contrast in the replay.
void* labelGlutFont(bool large);
const LabelFont& labelFont(bool large);

// Labels as placeLabels set them, in window pixels: every leader line, then every
// patch in the background's colour, then the texts, those of the anchors before `split`
// in one colour and the rest in the other: one batch of patches and one of texts
// (glyph_atlas_gl.h), where a clear and a bitmap for each would cost the renderer a
// flush each. The scissor test must be off, and is left off.
void drawPlacedLabels(const std::vector<PlacedLabel>& labels, std::size_t split, Rgb first,
                      Rgb rest, bool large);
