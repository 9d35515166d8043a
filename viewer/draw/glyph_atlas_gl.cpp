/*
 * Draws each string with its own bitmap call, comparing neighbouring colours so that a run of one
 * colour sets it once.
 */
#include "viewer/draw/glyph_atlas_gl.h"

#include "viewer/draw/immediate_gl.h"

void drawTextsOneByOne(void* font, const std::vector<BatchText>& texts) {
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const Rgb& c = texts[k].colour;
    if (k == 0 || c.r != texts[k - 1].colour.r || c.g != texts[k - 1].colour.g ||
        c.b != texts[k - 1].colour.b) {
      colour(c);
    }
    text(texts[k].x, texts[k].y, font, texts[k].text->c_str());
  }
}
