/*
 * Resets the viewer's state and turns it, with the program's scene and record, into a frame or a
 * figure, both through the same buildFrame.
 */
#include "viewer/viewer_state.h"

#include "scene/scene.h"
#include "viewer/camera/view_state.h"
#include "viewer/frame/frame_figure.h"

ViewerState viewerState;

// Pending picture requests and the play speed go too, so showNewPolygon saves them first.
void resetViewerState() {
  viewerState = ViewerState{};
  viewState = ViewState{};
}

// While predicting, the result points into state, which must outlive it.
ReplayView replayView(ViewerState& state) {
  const bool predicting = state.prediction.active;
  return ReplayView{state.kept,
                    triangulationRecord,
                    state.replay,
                    state.overlays.highContrast,
                    state.overlays.labels || predicting,  // the answers are the labels
                    predicting ? &state.prediction : nullptr};
}

// With the replay inactive a null goes in, so an active prediction alone changes nothing.
void buildFrame(Frame& out, ViewerState& state, FrameView& view, const FrameFonts& fonts) {
  const ReplayView replay = replayView(state);
  buildFrame(out,
             {scene, triangulationRecord, state.overlays, state.replay.active ? &replay : nullptr},
             view, fonts);
}

// The view needs a named local because buildFrame takes it by non-const reference.
Figure stateFigure(ViewerState& state, const ViewMatrices& view, const FrameFonts& fonts) {
  Frame frame;
  FrameView given = givenView(view);
  buildFrame(frame, state, given, fonts);
  return frameFigure(frame, view);
}
