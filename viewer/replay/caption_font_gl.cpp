#include "viewer/replay/caption_font_gl.h"

#include "viewer/draw/immediate_gl.h"
#include "viewer/overlay_state.h"

namespace {

void* const CAPTION_FONT = GLUT_BITMAP_9_BY_15;
void* const LARGE_CAPTION_FONT = GLUT_BITMAP_HELVETICA_18;

int largeCaptionWidth(const std::string& line) {
  return textWidth(LARGE_CAPTION_FONT, line.c_str());
}

}  // namespace

const CaptionFont& replayCaptionFont() {
  static const CaptionFont large{LARGE_CAPTION_LINE_HEIGHT, LARGE_CAPTION_ASCENT,
                                 LARGE_CAPTION_DESCENT, largeCaptionWidth};
  return overlayState.highContrast ? large : fixedCaptionFont();
}

void* replayCaptionGlutFont() {
  return overlayState.highContrast ? LARGE_CAPTION_FONT : CAPTION_FONT;
}

void replayProjection(const double shown[16], int windowHeight, double squashed[16]) {
  squashProjection(replaySquash(windowHeight, replayCaptionFont()), shown, squashed);
}
