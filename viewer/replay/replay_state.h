#pragma once

#include "viewer/input/key_bindings.h"

// Whether the window replays the algorithm instead of showing its picture, and which
// step it shows. Changed only by the replay keys, read by display.
struct ReplayState {
  bool active = false;
  int step = 0;
  int selected = -1;     // the vertex Tab or a click selected on this step, or -1
  bool playing = false;  // a: the steps follow one another by themselves
};

// Carries out a replay action over steps 0 .. stepCount - 1: forward from the picture
// starts at the first step, back from it at the last; past either end it stays there;
// the first-step action jumps there, the leave action gives back the picture. Each
// clears the selection, whose table indices are the step's. The play action starts the
// play from the step shown (from the first when the picture or the finished step is
// shown, which shows it at once), or pauses it. A play lasts only while a step before
// the finished one is shown: any action that leaves the replay or reaches that step ends
// it. False (state untouched) for any other action.
bool applyReplayAction(KeyAction action, int stepCount, ReplayState& state);

// The play's next step, as the forward action gives it; false (state untouched) when no
// play is on. Reaching the finished step ends the play.
bool playStep(int stepCount, ReplayState& state);
