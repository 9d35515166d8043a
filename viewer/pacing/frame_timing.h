#pragma once

#include <cstdint>

// Times on a monotonic clock, in nanoseconds.
using Nanoseconds = std::int64_t;

// A sixtieth of a second: the continuous redraw draws no more often than this.
constexpr Nanoseconds FRAME_INTERVAL = 1000000000 / 60;

// When the frame after one drawn at `now` is due: the first of due + interval,
// due + 2 interval, ... that lies after now. The frames stay on one grid, so a frame
// that a busy moment made late is followed by the next grid point, not by a burst
// that makes up the missed ones.
Nanoseconds nextFrameDue(Nanoseconds due, Nanoseconds now, Nanoseconds interval);
