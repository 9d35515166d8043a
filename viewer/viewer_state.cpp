#include "viewer/viewer_state.h"

#include "viewer/camera/view_state.h"

ViewerState viewerState;

void resetViewerState() {
  viewerState = ViewerState{};
  viewState = ViewState{};
}

ReplayView replayView(ViewerState& state) {
  return ReplayView{state.shown, triangulationRecord, state.replay, state.overlays.highContrast,
                    state.overlays.labels};
}
