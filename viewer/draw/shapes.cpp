/*
 * Works out, without GL, the finite points that stand for an endless line and a circle.
 */
#include "viewer/draw/shapes.h"

#include <cmath>

LineEnds lineEnds(Line l) {
  const Point p = l.point, d = l.direction;
  // Point (1, 2, 0) with direction (0, 1, 0) gives (1, 102, 0) and (1, -98, 0).
  return {Point(p.x + 100 * d.x, p.y + 100 * d.y, p.z + 100 * d.z),
          Point(p.x - 100 * d.x, p.y - 100 * d.y, p.z - 100 * d.z)};
}

Point circlePosition(Circle c, int i) {
  // With 100 steps, i = 25 is a quarter turn, the circle's top.
  const float theta = static_cast<float>(i * 2 * M_PI / CIRCLE_STEPS);
  const float cosine = static_cast<float>(std::cos(static_cast<double>(theta)));
  const float sine = static_cast<float>(std::sin(static_cast<double>(theta)));
  return Point(c.centre.x + c.radius * cosine, c.centre.y + c.radius * sine, c.centre.z);
}
