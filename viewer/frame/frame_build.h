#pragma once

#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "viewer/frame/frame_list.h"
#include "viewer/frame/frame_view.h"
#include "viewer/frame/overlay_state.h"
#include "viewer/replay/kept_step.h"

// The one walk of what a frame shows: the scene (or the replay's step, or the
// high-contrast picture), the replay's labels and caption, the labels and the help
// panel, in the order drawn, into a frame list.

// What a frame is drawn from.
struct FrameInput {
  const Scene& scene;
  const TriangulationRecord& record;
  OverlayState overlays;
  const ReplayView* replay = nullptr;  // while the replay is on
};

// Empties `out` and fills it with the frame.
void buildFrame(Frame& out, const FrameInput& in, FrameView& view, const FrameFonts& fonts);
