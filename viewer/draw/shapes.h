#pragma once

#include "geometry/primitives.h"

// Where the picture's lines and circles are drawn, as plain points.

// The two ends of the segment that draws line l: 100 directions either side of its point.
struct LineEnds {
  Point a, b;
};
LineEnds lineEnds(Line l);

constexpr int CIRCLE_STEPS = 100;

// Position i (0 <= i < CIRCLE_STEPS) of the polygon that draws circle c.
Point circlePosition(Circle c, int i);
