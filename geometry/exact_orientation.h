#pragma once

#include "geometry/primitives.h"

// The sign of orientation(p1, p2, p3) as if it were computed without rounding on the
// float coordinates: +1 when p3 lies strictly left of p1->p2, -1 strictly right, 0 on
// the line (or two points coincide). A coordinate that is not finite gives 0. Only x
// and y are used.
int orientationSign(Point p1, Point p2, Point p3);

// Whether segments p1-p2 and p3-p4 cross properly: the ends of each lie strictly on
// opposite sides of the other's line, decided exactly. Touching, collinear or
// non-finite segments do not cross properly.
bool crossProperly(const Point& p1, const Point& p2, const Point& p3, const Point& p4);
