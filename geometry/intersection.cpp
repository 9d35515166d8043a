#include "geometry/intersection.h"

#include <utility>

namespace {

Point minus(Point p, Point q) {
  return Point(p.x - q.x, p.y - q.y, p.z - q.z);
}

float squaredLength(Point u) {
  return u.x * u.x + u.y * u.y + u.z * u.z;
}

void exchangeXY(Point& p) {
  std::swap(p.x, p.y);
}

}  // namespace

SegmentContact intersectSegments(Segment s1, Segment s2, float (&out)[2]) {
  Point p1 = s1.a, p2 = s1.b, p3 = s2.a, p4 = s2.b;
  const Point u = minus(p2, p1);
  const Point v = minus(p4, p3);
  const Point w = minus(p3, p1);

  // Coplanarity comes first, so skew lines never reach the parallel test.
  const float triple =
      w.x * (u.y * v.z - u.z * v.y) + w.y * (u.z * v.x - u.x * v.z) + w.z * (u.x * v.y - u.y * v.x);
  const float eu = squaredLength(u) * SEGMENT_TOLERANCE;
  const float threshold = squaredLength(v) * eu;
  if (triple * triple > threshold) {
    return SegmentContact::NOT_COPLANAR;
  }

  const float den = u.x * v.y - u.y * v.x;
  if (den * den > threshold) {
    const float s = (u.y * w.x - u.x * w.y) / den;  // along s2: p3 + s*v
    const float t = (v.y * w.x - v.x * w.y) / den;  // along s1: p1 + t*u
    if (s < 0 || s > 1 || t < 0 || t > 1) {
      return SegmentContact::NONE;
    }
    out[0] = p1.x + t * u.x;
    out[1] = p1.y + t * u.y;
    return SegmentContact::CROSSING;
  }

  const float num = u.y * w.x - u.x * w.y;
  if (num * num > squaredLength(w) * eu) {
    return SegmentContact::NONE;  // parallel, on distinct lines
  }

  // On one line: compare extents along x, or along y when s1 is vertical.
  if (p1.x == p2.x) {
    exchangeXY(p1);
    exchangeXY(p2);
    exchangeXY(p3);
    exchangeXY(p4);
  }
  if (p2.x < p1.x) {
    std::swap(p1, p2);
  }
  if (p4.x < p3.x) {
    std::swap(p3, p4);
  }
  // Deliberately asymmetric: s2 starting where s1 ends is NONE, s2 ending where s1
  // starts is OVERLAP, so touching collinear segments depend on the argument order.
  return (p3.x < p2.x && p4.x >= p1.x) ? SegmentContact::OVERLAP : SegmentContact::NONE;
}
