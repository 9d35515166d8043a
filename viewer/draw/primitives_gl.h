#pragma once

#include "geometry/primitives.h"

// Immediate-mode drawing of the scene's primitives, each in its colour code's colour.

// Sets the current colour; a code outside 0..9 leaves the previous colour in force.
void setColour(ColourCode code);

void drawSegment(Segment s);  // the line and its two ends as 4-pixel dots
void drawLine(Line l);        // a long segment, 100 directions either side of the point
void drawCircle(Circle c);    // a closed polygon of CIRCLE_STEPS sides
void drawPoint(Point p);      // a 4-pixel dot

// Draws the whole scene: circles, lines, segments, points, each list in order. Later
// items paint over earlier ones (there is no depth test), so diagonals lie over the
// outline. In the event loop a call first waits for the frame's due time and draws
// nothing when a window event comes first (frame_pacing.h).
void display();
