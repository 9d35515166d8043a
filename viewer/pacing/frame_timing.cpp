#include "viewer/pacing/frame_timing.h"

Nanoseconds nextFrameDue(Nanoseconds due, Nanoseconds now, Nanoseconds interval) {
  const Nanoseconds late = now > due ? now - due : 0;
  return due + (late / interval + 1) * interval;
}
