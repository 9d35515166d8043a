#pragma once

#include "viewer/camera/view_matrices.h"
#include "viewer/frame/figure.h"
#include "viewer/frame/frame_list.h"

// A frame list as a figure for the writers that need no GL (SVG, PDF): the plane's
// points projected through the window's matrices (squashed below the frame's strip for
// the strip's), in the window's size.
Figure frameFigure(const Frame& frame, const ViewMatrices& view);
