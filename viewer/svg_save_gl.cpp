#include "viewer/svg_save_gl.h"

#include <algorithm>

#include "viewer/camera/camera_gl.h"
#include "viewer/draw/figure_svg.h"
#include "viewer/draw/label_patches_gl.h"
#include "viewer/frame_figure.h"
#include "viewer/replay/caption_font_gl.h"

std::string currentFrameSvg(ViewerState& state) {
  const ShownMatrices shown = shownMatrices(0);
  ViewMatrices m;
  std::copy(shown.viewport, shown.viewport + 4, m.viewport);
  std::copy(shown.modelView, shown.modelView + 16, m.modelView);
  std::copy(shown.projection, shown.projection + 16, m.projection);
  const FigureFonts fonts{labelFont(false), labelFont(true), replayCaptionFont(false),
                          replayCaptionFont(true)};
  return figureSvg(frameFigure(state, m, fonts));
}
