#pragma once

#include <cmath>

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

// The error bound of a figure n = fl(a - b) of crossInPlane, where a and b are float
// products of two float differences of float coordinates each, against the exact
// n* = A* - B*. With u = 2^-24, a difference carries a relative error of at most u (none
// when it is subnormal), a product u more (or an absolute 2^-150 where it underflows),
// and the subtraction u of its result, so
//   |n - n*| <= 3.001 u (|a| + |b|) + 1.001 u |n| + 2^-148 <= 4.01 u (|a| + |b|) + 2^-148,
// as |n| <= (1 + u)(|a| + |b|). This returns 8 u (|a| + |b|) + 2^-140 computed in float,
// at least 7.99 u (|a| + |b|) + 2^-141 after its roundings: nearly 4 u (|a| + |b|) more
// than the bound, which is what absorbs the roundings of the comparisons it enters.
inline float figureError(float a, float b) {
  constexpr float EIGHT_U = 0x1p-21f, TINY = 0x1p-140f;
  return (std::fabs(a) + std::fabs(b)) * EIGHT_U + TINY;
}

// Whether the exact parameter s* = n* / d* is certainly outside the open interval
// (0, 1), or d* = 0, given |d| > errD. Where |n| > errN, n* is not 0 and has the sign of
// n, as d* has d's: opposite signs mean s* < 0, and |n| > |d| + errN + errD (still true
// of the exact sums, by the slack above) means |n*| > |d*|, so s* > 1. An infinite or
// NaN figure fails every comparison, so it proves nothing.
inline bool parameterOutside(float n, float errN, float d, float errD) {
  if (!(std::fabs(n) > errN)) {
    return false;
  }
  return std::signbit(n) != std::signbit(d) || std::fabs(n) > std::fabs(d) + errN + errD;
}

// Whether crossInPlane's figures (the same float products) prove that p1-p2 and p3-p4
// do not cross properly, as crossProperly decides it exactly: a proper crossing needs
// both parameters strictly between 0 and 1. Where this is false, nothing is proven
// either way.
inline bool apartInPlane(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  const float ux = p2.x - p1.x, uy = p2.y - p1.y;
  const float vx = p4.x - p3.x, vy = p4.y - p3.y;
  const float wx = p3.x - p1.x, wy = p3.y - p1.y;
  const float denLeft = ux * vy, denRight = uy * vx, den = denLeft - denRight;
  const float errD = figureError(denLeft, denRight);
  if (!(std::fabs(den) > errD)) {
    return false;
  }
  const float sLeft = uy * wx, sRight = ux * wy;  // s along p3-p4: p3 + s (p4 - p3)
  const float tLeft = vy * wx, tRight = vx * wy;  // t along p1-p2: p1 + t (p2 - p1)
  return parameterOutside(sLeft - sRight, figureError(sLeft, sRight), den, errD) ||
         parameterOutside(tLeft - tRight, figureError(tLeft, tRight), den, errD);
}
