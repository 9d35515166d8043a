#pragma once

#include <string>
#include <vector>

#include "viewer/draw/colours.h"
#include "viewer/draw/glyph_layout.h"

// Many short strings in one bitmap font, drawn as glutBitmapString would draw each at
// its window pixel (x, y), in order, every pixel the same. On the desktop they come
// from a texture of the font's own glyphs, rendered once and read back, as
// alpha-tested quads in one batch; every GL state the batch sets is given back, the
// current colour included. Where framebuffer objects are missing, on the page (whose
// text is HTML), and for a string with a character outside printable ASCII, they are
// drawn one by one with glutBitmapString, as text() draws them; so too in feedback or
// selection mode.
struct BatchText {
  int x = 0, y = 0;
  Rgb colour;
  const std::string* text = nullptr;
};

void drawTextBatch(void* font, const std::vector<BatchText>& texts);

// The same one by one with glutBitmapString: the colour set where it changes.
void drawTextsOneByOne(void* font, const std::vector<BatchText>& texts);

// Rectangles of window pixels filled in one colour, as fillRect would fill each with the
// scissor test on: on the desktop as quads in one batch, giving back every state it
// sets; on the page by scissored clears.
void drawRectBatch(const std::vector<PixelRect>& boxes, Rgb c);

// Labels on their patches: texts[k] stands on patches[k], every pixel as
// drawRectBatch(patches, halo) and then drawTextBatch(font, texts) would draw them. On
// the desktop, where no two patches meet and every text lies on its own patch, each
// label is one quad from a texture of whole labels, each made once, as it first shows:
// each glyph's quad cost Mesa's software renderer a microsecond or more, whatever its
// few pixels. Otherwise, and on the page, just so.
void drawLabelBatch(void* font, const std::vector<PixelRect>& patches,
                    const std::vector<BatchText>& texts, Rgb halo);
