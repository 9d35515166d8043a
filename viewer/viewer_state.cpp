#include "viewer/viewer_state.h"

#include "viewer/camera/view_state.h"

ViewerState viewerState;

void resetViewerState() {
  viewerState = ViewerState{};
  viewState = ViewState{};
}

ReplayView replayView(ViewerState& state) {
  const bool predicting = state.prediction.active;
  return ReplayView{state.shown,
                    triangulationRecord,
                    state.replay,
                    state.overlays.highContrast,
                    state.overlays.labels || predicting,  // the answers are the labels
                    predicting ? &state.prediction : nullptr};
}
