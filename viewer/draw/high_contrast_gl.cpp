#include "viewer/draw/high_contrast_gl.h"

#include "scene/scene.h"
#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/draw/primitives_gl.h"

namespace {

// Each end of every segment, the last segment first, and then every point. The outline
// comes first in the scene, so its ends are drawn last: where a diagonal ends, the
// vertex keeps the outline's dot.
template <typename Each>
void forEachVertex(Each each) {
  for (auto s = scene.segments.rbegin(); s != scene.segments.rend(); ++s) {
    each(s->a, s->colour);
    each(s->b, s->colour);
  }
  for (const Point& p : scene.points) {
    each(p, p.colour);
  }
}

// First all rings, then all dots, so that no ring covers a neighbouring vertex's dot.
void drawVertices() {
  glPointSize(CONTRAST_RING_SIZE);
  colour(CONTRAST_RING_COLOUR);
  glBegin(GL_POINTS);
  forEachVertex([](Point p, ColourCode) { vertex(p); });
  glEnd();
  glPointSize(CONTRAST_DOT_SIZE);
  glBegin(GL_POINTS);
  forEachVertex([](Point p, ColourCode code) {
    setColour(code, Palette::HIGH_CONTRAST);
    vertex(p);
  });
  glEnd();
}

}  // namespace

void drawSceneHighContrast() {
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
  glLineWidth(CONTRAST_LINE_WIDTH);
  // Round dots and rings, their edges blended into what lies below.
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const Circle& c : scene.circles) {
    drawCircle(c, Palette::HIGH_CONTRAST);
  }
  for (const Line& l : scene.lines) {
    drawLine(l, Palette::HIGH_CONTRAST);
  }
  glBegin(GL_LINES);
  for (const Segment& s : scene.segments) {
    setColour(s.colour, Palette::HIGH_CONTRAST);
    vertex(s.a);
    vertex(s.b);
  }
  glEnd();
  drawVertices();
  glPopAttrib();
}
