#pragma once

#include "geometry/primitives.h"

// The cross product u x v; each component's difference is rounded to float before use.
// The result has colour BLACK whatever the inputs carry.
Point cross(Point u, Point v);

// Positive when p3 lies left of the directed line p1->p2 (a counter-clockwise turn,
// y up), negative when right, zero when the three are collinear or two coincide.
// Only x and y are used: z is ignored.
float orientation(Point p1, Point p2, Point p3);
