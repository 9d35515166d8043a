/*
 * Chooses the caption's font by contrast and works out how much of the window's top the wrapped
 * caption needs.
 */
#include "viewer/replay/caption_font_gl.h"

#include "viewer/draw/immediate_gl.h"

namespace {

void* const LARGE_CAPTION_FONT = GLUT_BITMAP_HELVETICA_18;

int largeCaptionWidth(const std::string& line) {
  return textWidth(LARGE_CAPTION_FONT, line.c_str());
}

}  // namespace

const CaptionFont& replayCaptionFont(bool highContrast) {
  // One static object, because the kept caption compares fonts by address; a new object on each
  // call could force a rewrap every time.
  static const CaptionFont large{LARGE_CAPTION_LINE_HEIGHT, LARGE_CAPTION_ASCENT,
                                 LARGE_CAPTION_DESCENT, largeCaptionWidth};
  return highContrast ? large : fixedCaptionFont();
}

int replayStrip(const ReplayView& view) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const CaptionFont& font = replayCaptionFont(view.highContrast);
  return captionStrip(font, static_cast<int>(view.caption(viewport[2], font).size()));
}
