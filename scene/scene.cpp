/*
 * Holds the global scene and stretches its corners over both ends of every segment appended
 * through addSegment.
 */
#include "scene/scene.h"

Scene scene;

namespace {

// Comparisons with NaN are false, so a NaN coordinate leaves its corner alone while the other axis
// still counts.
void widenCorners(Point p) {
  if (scene.minCorner.x > p.x) {
    scene.minCorner.x = p.x;
  }
  if (scene.minCorner.y > p.y) {
    scene.minCorner.y = p.y;
  }
  if (p.x > scene.maxCorner.x) {
    scene.maxCorner.x = p.x;
  }
  if (p.y > scene.maxCorner.y) {
    scene.maxCorner.y = p.y;
  }
}

}  // namespace

void addSegment(Segment segment, ColourCode colour) {
  segment.colour = colour;
  scene.segments.push_back(segment);
  widenCorners(segment.a);
  widenCorners(segment.b);
}
