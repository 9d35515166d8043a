#include "viewer/svg_save_gl.h"

#include "viewer/frame/draw_frame_gl.h"
#include "viewer/frame/figure_svg.h"

std::string currentFrameSvg(ViewerState& state) {
  return figureSvg(stateFigure(state, windowMatrices(), windowFonts()));
}
