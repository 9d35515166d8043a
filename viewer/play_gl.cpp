/*
 * Drives the replay's play with one-shot timers: each one that fires takes a step and calls
 * followPlay, which sets the next or, once playing has ended, clears it.
 */
#include "viewer/play_gl.h"

#include "scene/triangulation_record.h"
#include "viewer/pacing/pacing_gl.h"
#include "viewer/pacing/play_timing.h"
#include "viewer/replay/step_contents.h"
#include "viewer/viewer_state.h"

namespace {

void nextPlayStep() {
  if (playStep(stepCount(triangulationRecord), viewerState.replay)) {
    markPictureChanged();  // from the timer, not an input callback
  }
  followPlay();
}

}  // namespace

void followPlay() {
  if (!viewerState.replay.playing) {
    clearStepTimer();
  } else if (!stepTimerSet()) {
    // A timer still to come keeps its time, so a new speed counts from the next one set here.
    setStepTimer(playStepMilliseconds(viewerState.playSpeed), nextPlayStep);
  }
}
