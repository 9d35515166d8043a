#include "viewer/draw/glyph_atlas_gl.h"

#include "viewer/draw/immediate_gl.h"

// The page draws bitmap text as HTML over the canvas: no atlas.
void drawTextBatch(void* font, const std::vector<BatchText>& texts) {
  drawTextsOneByOne(font, texts);
}

void drawRectBatch(const std::vector<PixelRect>& boxes, Rgb c) {
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& b : boxes) {
    fillRect(b.x, b.y, b.width, b.height, c);
  }
  glDisable(GL_SCISSOR_TEST);
}

void drawLabelBatch(void* font, const std::vector<PixelRect>& patches,
                    const std::vector<BatchText>& texts, Rgb halo) {
  drawRectBatch(patches, halo);
  drawTextBatch(font, texts);
}
