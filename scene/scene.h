#pragma once

#include <vector>

#include "geometry/primitives.h"

// Everything the viewer draws, in drawing order within each list, and the corners of
// the region the segments cover.
struct Scene {
  std::vector<Point> points;
  std::vector<Line> lines;
  std::vector<Segment> segments;
  std::vector<Circle> circles;
  // Seeded with the window size and the origin, not with the first item: the corners
  // only grow outwards from there.
  Point minCorner{1024, 700, 0};
  Point maxCorner{0, 0, 0};
};

extern Scene scene;

// Appends segment in the given colour and widens the corners over its ends.
void addSegment(Segment segment, ColourCode colour);
