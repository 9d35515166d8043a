#pragma once

#include <string>

#include "viewer/frame/figure.h"

// The figure as an SVG document of width x height user units, one to a window pixel:
// lines at their widths and colours, dots as squares (or circles), text as text. The
// same figure gives the same bytes on every platform.
std::string figureSvg(const Figure& figure);
