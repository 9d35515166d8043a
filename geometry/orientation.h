#pragma once

#include "geometry/primitives.h"

// Both are inline: the ear test calls orientation several times for every candidate.

// The cross product u x v; each component's difference is rounded to float before use.
// The result has colour BLACK whatever the inputs carry.
inline Point cross(Point u, Point v) {
  const float x = u.y * v.z - u.z * v.y;
  const float y = u.x * v.z - u.z * v.x;
  const float z = u.x * v.y - u.y * v.x;
  return Point(x, -y, z);
}

// Positive when p3 lies left of the directed line p1->p2 (a counter-clockwise turn,
// y up), negative when right, zero when the three are collinear or two coincide.
// Only x and y are used: z is ignored.
inline float orientation(Point p1, Point p2, Point p3) {
  const Point u(p2.x - p1.x, p2.y - p1.y, 0);
  const Point v(p3.x - p1.x, p3.y - p1.y, 0);
  return cross(u, v).z;
}
