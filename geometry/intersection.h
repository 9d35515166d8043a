#pragma once

#include "geometry/primitives.h"

// The relative tolerance: squared lengths are scaled by it to tell parallel from not.
constexpr float SEGMENT_TOLERANCE = 1e-5f;

enum class SegmentContact {
  NONE = 0,          // apart, parallel on distinct lines, or on one line without overlap
  CROSSING = 1,      // meet at one point, ends included
  OVERLAP = 2,       // on one line with overlapping extents
  NOT_COPLANAR = 3,  // the supporting lines are skew
};

// How s1 and s2 meet. out receives the meeting point (x, y) for CROSSING only and is
// left untouched otherwise. Tolerances are relative to the squared lengths involved.
SegmentContact intersectSegments(Segment s1, Segment s2, float (&out)[2]);

// Whether intersectSegments(Segment(p1, p2), Segment(p3, p4), out) answers CROSSING,
// for four points in the plane z = 0. There every z term of the general test is
// exactly 0 (or NaN, which no comparison passes), so leaving them out changes no
// answer. The ear test, whose vertices all lie in that plane, runs this in its
// innermost loop, hence inline.
inline bool crossInPlane(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  const float ux = p2.x - p1.x, uy = p2.y - p1.y;
  const float vx = p4.x - p3.x, vy = p4.y - p3.y;
  const float wx = p3.x - p1.x, wy = p3.y - p1.y;
  const float threshold = (vx * vx + vy * vy) * ((ux * ux + uy * uy) * SEGMENT_TOLERANCE);
  const float den = ux * vy - uy * vx;
  if (!(den * den > threshold)) {
    return false;  // parallel: never a crossing
  }
  const float s = (uy * wx - ux * wy) / den;
  const float t = (vy * wx - vx * wy) / den;
  return !(s < 0 || s > 1 || t < 0 || t > 1);
}
