#pragma once

#include "viewer/camera/view_matrices.h"
#include "viewer/frame/frame_list.h"
#include "viewer/frame/frame_view.h"
#include "viewer/replay/kept_step.h"

// The replay's step as frame items: its picture, squashed below the caption's strip (the
// fills, the rays, the segments by their role, the selected vertex's verdict, the
// caption's panel, the rings and the vertices' marks), then its labels and caption.
// `view` is the window's, unsquashed.
void replayPicture(Frame& f, const ReplayView& replay, const ViewMatrices& view,
                   const FrameFonts& fonts);
// The labels' points projected as `view` projects them, squashed below the frame's strip.
void replayText(Frame& f, const ReplayView& replay, FrameView& view, const FrameFonts& fonts);
