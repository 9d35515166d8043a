/*
 * Projects the frame into a figure, then writes that as SVG.
 */
#include "viewer/svg_save_gl.h"

#include "viewer/frame/draw_frame_gl.h"
#include "viewer/frame/figure_svg.h"
#include "viewer/frame/frame_figure.h"

std::string frameSvg(const Frame& frame) {
  return figureSvg(frameFigure(frame, windowMatrices()));
}
