/*
 * Gets the turn of three points from a float cross product: (0,0), (1,0), (0,1) gives 1.
 */
#include "geometry/orientation.h"

Point cross(Point u, Point v) {
  const float x = u.y * v.z - u.z * v.y;
  const float y = u.x * v.z - u.z * v.x;
  const float z = u.x * v.y - u.y * v.x;
  return Point(x, -y, z);
}

float orientation(Point p1, Point p2, Point p3) {
  const Point u(p2.x - p1.x, p2.y - p1.y, 0);
  const Point v(p3.x - p1.x, p3.y - p1.y, 0);
  return cross(u, v).z;
}
