/*
 * Computes the caption's panel and text position from the line count, the text width and the font,
 * and derives the other sizes from that one layout: the strip kept free and the help panel's top
 * edge. y grows upwards, so distances from the window's top are subtracted from windowHeight.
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

CaptionLayout captionLayout(int lineCount, int textWidth, int windowHeight,
                            const CaptionFont& font) {
  CaptionLayout layout;
  const int inner = CAPTION_BORDER + CAPTION_PADDING;
  // Ascent and descent count once, the line height once between each two baselines: three lines of
  // the fixed font take 12 + 17 * 2 + 3 = 49 pixels. The max keeps a count of 0 at one line's
  // height, 15.
  const int textHeight = font.ascent + font.lineHeight * std::max(lineCount - 1, 0) + font.descent;
  layout.panel.x = CAPTION_INSET;
  layout.panel.width = 2 * inner + std::max(textWidth, 0);
  layout.panel.height = 2 * inner + textHeight;
  layout.panel.y = windowHeight - CAPTION_INSET - layout.panel.height;
  layout.textX = CAPTION_INSET + inner;
  layout.firstLine = windowHeight - CAPTION_INSET - inner - font.ascent;
  return layout;
}

PixelRect captionPanel(const std::vector<std::string>& lines, int windowHeight,
                       const CaptionFont& font) {
  int longest = 0;
  for (const std::string& line : lines) {
    longest = std::max(longest, font.width(line));
  }
  return captionLayout(static_cast<int>(lines.size()), longest, windowHeight, font).panel;
}

int captionWidth(int windowWidth) {
  return windowWidth - 2 * (CAPTION_INSET + CAPTION_BORDER + CAPTION_PADDING);
}

int captionStrip(const CaptionFont& font, int captionLines) {
  const int lines = std::max(CAPTION_RESERVE_LINES, captionLines);
  // Only the panel's height is used, which depends on neither the width nor the window, so both
  // are passed as 0. Five lines of the fixed font give 4 + 95 + 4 = 103 pixels.
  return CAPTION_INSET + captionLayout(lines, 0, 0, font).panel.height + CAPTION_INSET;
}

int helpPanelTop(int windowHeight, int captionLines, const CaptionFont& font) {
  if (captionLines <= 0) {
    return windowHeight - PANEL_MARGIN;
  }
  // Below the caption by the help panel's own border and a small gap.
  const CaptionLayout caption = captionLayout(captionLines, 0, windowHeight, font);
  return caption.panel.y - PANEL_BORDER - CAPTION_INSET;
}
