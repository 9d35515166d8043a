/*
 * Keeps a play speed within the table of step times, and shortens a wait so that it ends when the
 * timer is due.
 */
#include "viewer/pacing/play_timing.h"

#include <algorithm>

namespace {

constexpr int STEP_MILLISECONDS[PLAY_SPEED_COUNT] = {2000, 1000, 500};

int clamped(int speed) {
  return std::clamp(speed, 0, PLAY_SPEED_COUNT - 1);
}

}  // namespace

int playStepMilliseconds(int speed) {
  return STEP_MILLISECONDS[clamped(speed)];
}

int fasterPlaySpeed(int speed) {
  return clamped(speed + 1);
}

int slowerPlaySpeed(int speed) {
  return clamped(speed - 1);
}

Nanoseconds TimerDeadline::bound(Nanoseconds now, Nanoseconds wait) const {
  if (!set_) {
    return wait;
  }
  // An overdue timer makes at_ - now negative; the outer max turns that into no wait.
  return std::max<Nanoseconds>(std::min(wait, at_ - now), 0);
}
