#pragma once

#include "geometry/primitives.h"
#include "viewer/draw/colours.h"

// Immediate-mode drawing of the scene's primitives, each in its colour code's colour.
// The few GL calls every drawing file of the viewer makes are in immediate_gl.h.

// Sets the current colour from the palette; a code outside 0..9 leaves the previous
// colour in force.
void setColour(ColourCode code, Palette palette = Palette::DEFAULT);

void drawSegment(Segment s);  // the line and its two ends as 4-pixel dots
// A long segment, 100 directions either side of the point; a closed polygon of
// CIRCLE_STEPS sides.
void drawLine(Line l, Palette palette = Palette::DEFAULT);
void drawCircle(Circle c, Palette palette = Palette::DEFAULT);
void drawPoint(Point p);  // a 4-pixel dot
