#pragma once

#include "viewer/input/key_bindings.h"

// Whether the window replays the algorithm instead of showing its picture, and which
// step it shows. Changed only by the replay keys, read by display.
struct ReplayState {
  bool active = false;
  int step = 0;
  int selected = -1;  // the vertex Tab or a click selected on this step, or -1
};

// Carries out a replay action over steps 0 .. stepCount - 1: forward from the picture
// starts at the first step, back from it at the last; past either end it stays there;
// the first-step action jumps there, the leave action gives back the picture. Each
// clears the selection, whose table indices are the step's. False
// (state untouched) for any other action.
bool applyReplayAction(KeyAction action, int stepCount, ReplayState& state);
