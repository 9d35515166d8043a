#pragma once

#include "viewer/pacing/frame_timing.h"

// The replay's play: its speeds, and the time its next step is due, which the waiting
// between frames must not sleep past.

// The speeds, slowest first: 0.5, 1 and 2 steps a second.
constexpr int PLAY_SPEED_COUNT = 3;
constexpr int DEFAULT_PLAY_SPEED = 1;

// The time between two steps at a speed, in milliseconds (the speed clamped to the
// list).
int playStepMilliseconds(int speed);

// The next speed up and down, staying at either end.
int fasterPlaySpeed(int speed);
int slowerPlaySpeed(int speed);

// The time a timer is due at, if one is set.
class TimerDeadline {
 public:
  void set(Nanoseconds at) {
    at_ = at;
    set_ = true;
  }
  void clear() { set_ = false; }
  bool pending() const { return set_; }

  // How long a wait that would last `wait` may last from now: no longer than until the
  // timer is due, 0 once it is.
  Nanoseconds bound(Nanoseconds now, Nanoseconds wait) const;

 private:
  Nanoseconds at_ = 0;
  bool set_ = false;
};
