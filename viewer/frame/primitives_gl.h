#pragma once

#include "geometry/primitives.h"

// One of the scene's primitives drawn alone, in its colour code's colour, as the frame
// draws it among the others: the same items, through the same back-end.

void drawSegment(Segment s);  // the line and its two ends as 4-pixel dots
// A long segment, 100 directions either side of the point; a closed polygon of
// CIRCLE_STEPS sides.
void drawLine(Line l);
void drawCircle(Circle c);
void drawPoint(Point p);  // a 4-pixel dot
