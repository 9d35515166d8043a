/*
 * Scales clip x and y and shifts y by a multiple of w, which the perspective division turns into a
 * constant shift.
 */
#include "viewer/camera/squash.h"

#include <algorithm>

Squash squashBelow(int stripPixels, int windowHeight) {
  if (windowHeight <= 0 || stripPixels <= 0) {
    return Squash{};
  }
  const double part = std::min(static_cast<double>(stripPixels) / windowHeight, 2.0 / 3);
  // 150 of 600 pixels give scale 0.75 and shift -0.25: the top edge 1 moves to 0.5, the bottom -1
  // stays.
  return Squash{1 - part, -part};
}

void squashProjection(const Squash& squash, const double projection[16], double out[16]) {
  for (int col = 0; col < 4; ++col) {
    const double* p = projection + 4 * col;
    out[4 * col + 0] = squash.scale * p[0];
    out[4 * col + 1] = squash.scale * p[1] + squash.shift * p[3];
    out[4 * col + 2] = p[2];
    out[4 * col + 3] = p[3];
  }
}
