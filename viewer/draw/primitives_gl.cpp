/*
 * Turns scene primitives into immediate-mode GL calls, with the colour set first because GL gives
 * a vertex the colour current when it is issued.
 */
#include "viewer/draw/primitives_gl.h"

#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/shapes.h"

void setColour(ColourCode code, Palette palette) {
  Rgb rgb;
  if (colourValues(code, rgb, palette)) {
    colour(rgb);
  }
}

void drawSegment(Segment s) {
  glPointSize(4);
  setColour(s.colour);
  lineWithEndDots(s.a, s.b);
}

void drawLine(Line l, Palette palette) {
  setColour(l.colour, palette);
  const LineEnds ends = lineEnds(l);
  glBegin(GL_LINES);
  vertex(ends.a);
  vertex(ends.b);
  glEnd();
}

void drawCircle(Circle c, Palette palette) {
  setColour(c.colour, palette);
  // GL_LINE_LOOP joins the last vertex to the first, so the start position is not repeated.
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < CIRCLE_STEPS; ++i) {
    vertex(circlePosition(c, i));
  }
  glEnd();
}

void drawPoint(Point p) {
  setColour(p.colour);
  // GL rejects glPointSize between glBegin and glEnd.
  glPointSize(4);
  glBegin(GL_POINTS);
  vertex(p);
  glEnd();
}
