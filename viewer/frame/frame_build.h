#pragma once

#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "viewer/camera/view_matrices.h"
#include "viewer/frame/frame_fonts.h"
#include "viewer/frame/frame_list.h"
#include "viewer/frame/overlay_state.h"
#include "viewer/replay/kept_step.h"

// The one walk of what a frame shows: the scene (or the replay's step, or the
// high-contrast picture), the replay's labels and caption, the labels and the help
// panel, in the order drawn, into a frame list.

// The matrices the picture is drawn with, unsquashed: given, or read (from GL) the
// first time the frame needs them, so that a frame with no text reads nothing.
struct FrameView {
  ViewMatrices (*read)() = nullptr;
  ViewMatrices given;
  bool known = false;

  const ViewMatrices& matrices() {
    if (!known) {
      given = read();
      known = true;
    }
    return given;
  }
};

FrameView givenView(const ViewMatrices& m);

// What a frame is drawn from.
struct FrameInput {
  const Scene& scene;
  const TriangulationRecord& record;
  OverlayState overlays;
  const ReplayView* replay = nullptr;  // while the replay is on
};

// Empties `out` and fills it with the frame.
void buildFrame(Frame& out, const FrameInput& in, FrameView& view, const FrameFonts& fonts);
