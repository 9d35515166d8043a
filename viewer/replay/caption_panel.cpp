#include "viewer/replay/caption_panel.h"

#include <algorithm>

#include "viewer/draw/overlay_style.h"

CaptionLayout captionLayout(int lineCount, int longestLine, int windowHeight) {
  CaptionLayout layout;
  const int inner = CAPTION_BORDER + CAPTION_PADDING;
  const int textHeight =
      CAPTION_ASCENT + CAPTION_LINE_HEIGHT * std::max(lineCount - 1, 0) + CAPTION_DESCENT;
  layout.panel.x = CAPTION_INSET;
  layout.panel.width = 2 * inner + CAPTION_CHAR_WIDTH * std::max(longestLine, 0);
  layout.panel.height = 2 * inner + textHeight;
  layout.panel.y = windowHeight - CAPTION_INSET - layout.panel.height;
  layout.textX = CAPTION_INSET + inner;
  layout.firstLine = windowHeight - CAPTION_INSET - inner - CAPTION_ASCENT;
  return layout;
}

int captionWidth(int windowWidth) {
  return (windowWidth - 2 * (CAPTION_INSET + CAPTION_BORDER + CAPTION_PADDING)) /
         CAPTION_CHAR_WIDTH;
}

Squash replaySquash(int windowHeight) {
  if (windowHeight <= 0) {
    return Squash{};
  }
  const int strip = CAPTION_INSET +
                    captionLayout(CAPTION_RESERVE_LINES, 0, windowHeight).panel.height +
                    CAPTION_INSET;
  // At most half the window: a very low window keeps some picture.
  const double part = std::min(static_cast<double>(strip) / windowHeight, 0.5);
  return Squash{1 - part, -part};
}

void squashProjection(const Squash& squash, const double projection[16], double out[16]) {
  for (int col = 0; col < 4; ++col) {
    const double* p = projection + 4 * col;
    out[4 * col + 0] = squash.scale * p[0];
    out[4 * col + 1] = squash.scale * p[1] + squash.shift * p[3];
    out[4 * col + 2] = p[2];
    out[4 * col + 3] = p[3];
  }
}

int helpPanelTop(int windowHeight, int captionLines) {
  if (captionLines <= 0) {
    return windowHeight - PANEL_MARGIN;
  }
  // Below the caption by the help panel's own border and a small gap.
  const CaptionLayout caption = captionLayout(captionLines, 0, windowHeight);
  return caption.panel.y - PANEL_BORDER - CAPTION_INSET;
}
