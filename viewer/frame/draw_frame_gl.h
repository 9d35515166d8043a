#pragma once

#include "viewer/frame/frame_build.h"
#include "viewer/frame/frame_list.h"

// The GL back-end of the frame list: the picture inside a matrix push (through the
// current matrices, squashed below the caption's strip in the replay), then the
// replay's text and the overlays in window pixels, each part in the GL state it has
// always had and given back as it was.
void drawFrame(const Frame& frame);

// Items [begin, end) of the frame with the GL state as it is.
void drawItems(const Frame& frame, std::size_t begin, std::size_t end);

// The fonts as freeglut measures them in the window.
const FrameFonts& windowFonts();

// The window's matrices as GL holds them, unsquashed; a point projected through them as
// GL's gluProject does; and the view of both the frame is built with.
ViewMatrices windowMatrices();
bool windowProject(const ViewMatrices& m, double x, double y, double z, double& winX, double& winY,
                   double& winZ);
FrameView windowView();
