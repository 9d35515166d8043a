/*
 * Supplies fonts and a view that need no window or GL: text widths come from sansTextWidth and the
 * matrices from the caller.
 */
#include "viewer/frame/frame_view.h"

#include <string>

#include "viewer/draw/overlay_style.h"
#include "viewer/text/font_metrics.h"

namespace {

int sans12(const std::string& s) {
  return sansTextWidth(12, s);
}

int sans18(const std::string& s) {
  return sansTextWidth(18, s);
}

}  // namespace

// Built at the first call and shared by all later ones.
const FrameFonts& windowlessFonts() {
  static const FrameFonts fonts{
      {LABEL_ASCENT, LABEL_DESCENT, sans12},
      {LARGE_LABEL_ASCENT, LARGE_LABEL_DESCENT, sans18},
      fixedCaptionFont(),
      {LARGE_CAPTION_LINE_HEIGHT, LARGE_CAPTION_ASCENT, LARGE_CAPTION_DESCENT, sans18}};
  return fonts;
}

FrameView givenView(const ViewMatrices& m) {
  FrameView view;
  view.given = m;
  // With `known` set, matrices() never calls `read`, which stays null here.
  view.known = true;
  return view;
}
