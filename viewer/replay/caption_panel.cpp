/*
 * Computes where the caption, the help panel and the replay's picture go, from the window's size
 * and the font's measures alone. The strip kept free for the caption and the help panel's top both
 * come from the caption's own layout, so a change there moves them too.
 */
#include "viewer/replay/caption_panel.h"

#include <algorithm>

#include "viewer/draw/overlay_style.h"

namespace {

int fixedWidth(const std::string& line) {
  return CAPTION_CHAR_WIDTH * static_cast<int>(line.size());
}

}  // namespace

const CaptionFont& fixedCaptionFont() {
  static const CaptionFont font{CAPTION_LINE_HEIGHT, CAPTION_ASCENT, CAPTION_DESCENT, fixedWidth};
  return font;
}

// Two lines of the fixed font in a window 600 high: the text is 12 + 17 + 3 = 32 high and the
// panel 44, so its y is 552 and the first baseline 578.
CaptionLayout captionLayout(int lineCount, int textWidth, int windowHeight,
                            const CaptionFont& font) {
  CaptionLayout layout;
  const int inner = CAPTION_BORDER + CAPTION_PADDING;
  const int textHeight = font.ascent + font.lineHeight * std::max(lineCount - 1, 0) + font.descent;
  layout.panel.x = CAPTION_INSET;
  layout.panel.width = 2 * inner + std::max(textWidth, 0);
  layout.panel.height = 2 * inner + textHeight;
  layout.panel.y = windowHeight - CAPTION_INSET - layout.panel.height;
  layout.textX = CAPTION_INSET + inner;
  layout.firstLine = windowHeight - CAPTION_INSET - inner - font.ascent;
  return layout;
}

int captionWidth(int windowWidth) {
  return windowWidth - 2 * (CAPTION_INSET + CAPTION_BORDER + CAPTION_PADDING);
}

Squash replaySquash(int windowHeight, const CaptionFont& font) {
  if (windowHeight <= 0) {
    return Squash{};
  }
  const int strip = CAPTION_INSET +
                    captionLayout(CAPTION_RESERVE_LINES, 0, windowHeight, font).panel.height +
                    CAPTION_INSET;
  // At most half the window: a very low window keeps some picture.
  const double part = std::min(static_cast<double>(strip) / windowHeight, 0.5);
  // At height 1030 the fixed font's strip is 103, so part is 0.1: the top edge y = 1 lands at 0.8,
  // just below the strip, and the bottom edge -1 stays.
  return Squash{1 - part, -part};
}

void squashProjection(const Squash& squash, const double projection[16], double out[16]) {
  for (int col = 0; col < 4; ++col) {
    const double* p = projection + 4 * col;
    out[4 * col + 0] = squash.scale * p[0];
    // The shift is multiplied by the w row, so that it is still a plain shift after the division
    // by w.
    out[4 * col + 1] = squash.scale * p[1] + squash.shift * p[3];
    out[4 * col + 2] = p[2];
    out[4 * col + 3] = p[3];
  }
}

int helpPanelTop(int windowHeight, int captionLines, const CaptionFont& font) {
  if (captionLines <= 0) {
    return windowHeight - PANEL_MARGIN;
  }
  // Below the caption by the help panel's own border and a small gap.
  const CaptionLayout caption = captionLayout(captionLines, 0, windowHeight, font);
  return caption.panel.y - PANEL_BORDER - CAPTION_INSET;
}
