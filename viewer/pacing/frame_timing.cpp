#include "viewer/pacing/frame_timing.h"

Nanoseconds RedrawState::wait(Nanoseconds now, Nanoseconds interval) const {
  if (!changed_) {
    return NOTHING_TO_DRAW;
  }
  if (!drawn_) {
    return 0;
  }
  const Nanoseconds since = now - lastBegan_;
  // A clock behind the last frame (it is monotonic, so only a caller's mistake) waits
  // one interval rather than a span it cannot know.
  if (since < 0) {
    return interval;
  }
  return since >= interval ? 0 : interval - since;
}

void RedrawState::frameBegins(Nanoseconds now) {
  changed_ = false;
  drawn_ = true;
  lastBegan_ = now;
}
