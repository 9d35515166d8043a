/*
 * Moves the replay between its steps, by key or by itself: moveStep makes the raw move, and
 * applyReplayAction then applies the rules common to every move, which playStep shares by going
 * through it.
 */
#include "viewer/replay/replay_state.h"

#include "viewer/replay/step_contents.h"

namespace {

bool moveStep(KeyAction action, int stepCount, ReplayState& state) {
  switch (action) {
    case KeyAction::REPLAY_FORWARD:
      state.step = state.active ? stepForward(state.step, stepCount) : 0;
      state.active = true;
      return true;
    case KeyAction::REPLAY_BACK:
      state.step = state.active ? stepBack(state.step) : stepCount - 1;
      state.active = true;
      return true;
    case KeyAction::REPLAY_FIRST:
      state.step = 0;
      state.active = true;
      return true;
    case KeyAction::REPLAY_LEAVE:
      state.active = false;
      return true;
    case KeyAction::REPLAY_PLAY:
      if (state.playing) {
        state.playing = false;
        return true;
      }
      // With the picture shown, step may still hold an old value, so play starts over from 0.
      if (!state.active || state.step >= stepCount - 1) {
        state.step = 0;
        state.active = true;
      }
      state.playing = true;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool applyReplayAction(KeyAction action, int stepCount, ReplayState& state) {
  if (!moveStep(action, stepCount, state)) {
    return false;
  }
  state.selected = -1;
  // Tested after the move: with 10 steps, a play going from 8 to 9 ends there, and one started
  // over a single step never runs.
  state.playing = state.playing && state.active && state.step < stepCount - 1;
  return true;
}

bool playStep(int stepCount, ReplayState& state) {
  if (!state.playing) {
    return false;
  }
  return applyReplayAction(KeyAction::REPLAY_FORWARD, stepCount, state);
}
