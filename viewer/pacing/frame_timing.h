#pragma once

#include <cstdint>

// Times on a monotonic clock, in nanoseconds.
using Nanoseconds = std::int64_t;

// A sixtieth of a second: frames begin no more often than this.
constexpr Nanoseconds FRAME_INTERVAL = 1000000000 / 60;

// Whether the picture needs a frame, and when it may begin. A frame is drawn only
// after something may have changed the picture (and at the start), and no sooner than
// an interval after the last one began, so that a drag's flood of steps is drawn at
// most 60 times a second while a step after a pause is drawn at once.
class RedrawState {
 public:
  // What wait() answers when nothing has changed since the last frame.
  static constexpr Nanoseconds NOTHING_TO_DRAW = -1;

  void markChanged() { changed_ = true; }
  bool changed() const { return changed_; }

  // How long to wait, from now, before the next frame may begin: 0 for at once, or
  // NOTHING_TO_DRAW.
  Nanoseconds wait(Nanoseconds now, Nanoseconds interval) const;

  // A frame begins at now and shows every change so far.
  void frameBegins(Nanoseconds now);

 private:
  bool changed_ = true;  // the first frame
  bool drawn_ = false;
  Nanoseconds lastBegan_ = 0;
};
