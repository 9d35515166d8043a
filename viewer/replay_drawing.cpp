#include "viewer/replay_drawing.h"

// glWindowPos2i is OpenGL 1.4, beyond what gl.h declares by itself.
#define GL_GLEXT_PROTOTYPES

#include <GL/freeglut.h>

#include <algorithm>

#include "scene/triangulation_record.h"
#include "viewer/drawing.h"
#include "viewer/labels.h"
#include "viewer/overlay_state.h"
#include "viewer/overlay_style.h"
#include "viewer/replay_state.h"
#include "viewer/replay_steps.h"

namespace {

void* const CAPTION_FONT = GLUT_BITMAP_9_BY_15;
constexpr int CAPTION_CHAR_WIDTH = 9;
constexpr int CAPTION_LINE_HEIGHT = 17;
constexpr int CAPTION_MARGIN = 10;
constexpr Rgb CAPTION_TEXT{0.1f, 0.1f, 0.2f};
void* const LABEL_FONT = GLUT_BITMAP_HELVETICA_12;

// The step is computed from the record once each time the step changes; the record
// does not change while the window is open.
const ReplayStep& shownStep() {
  static ReplayStep step;
  static int computed = -1;
  if (computed != replayState.step) {
    step = replayStep(triangulationRecord, replayState.step);
    computed = replayState.step;
  }
  return step;
}

// A vertex's dot with its black ring, if it has one.
float outerSize(VertexMark mark) {
  return markSize(mark) + (markRinged(mark) ? RING_EXTRA : 0);
}

void colour(Rgb c) {
  glColor3f(c.r, c.g, c.b);
}

void vertex(Point p) {
  glVertex3f(p.x, p.y, p.z);
}

void drawDot(Point p, float size, Rgb c) {
  glPointSize(size);
  colour(c);
  glBegin(GL_POINTS);
  vertex(p);
  glEnd();
}

void text(int x, int y, void* font, const std::string& s) {
  glWindowPos2i(x, y);
  glutBitmapString(font, reinterpret_cast<const unsigned char*>(s.c_str()));
}

// Where a scene point lands in the window; false when it is off the window or
// outside the depth range, so that what is not drawn gets no text either.
bool project(Point p, const GLdouble modelView[16], const GLdouble projection[16],
             const GLint viewport[4], int& x, int& y) {
  WindowPoint w;
  if (gluProject(p.x, p.y, p.z, modelView, projection, viewport, &w.x, &w.y, &w.depth) != GL_TRUE) {
    return false;
  }
  if (!(w.depth >= 0 && w.depth <= 1 && w.x >= 0 && w.x < viewport[2] && w.y >= 0 &&
        w.y < viewport[3])) {
    return false;
  }
  x = static_cast<int>(w.x);
  y = static_cast<int>(w.y);
  return true;
}

// The caption's lines, wrapped to the window's width.
std::vector<std::string> captionLines(const ReplayStep& step, int width) {
  return wrapCaption(step.caption, (width - 2 * CAPTION_MARGIN) / CAPTION_CHAR_WIDTH);
}

void drawCaption(const ReplayStep& step, const GLint viewport[4]) {
  colour(CAPTION_TEXT);
  int y = viewport[3] - CAPTION_MARGIN / 2 - 12;
  for (const std::string& line : captionLines(step, viewport[2])) {
    text(CAPTION_MARGIN, y, CAPTION_FONT, line);
    y -= CAPTION_LINE_HEIGHT;
  }
}

}  // namespace

void drawReplayScene() {
  const ReplayStep& step = shownStep();
  glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
  glBegin(GL_TRIANGLES);
  for (const StepTriangle& t : step.triangles) {
    colour(t.fill);
    vertex(t.a);
    vertex(t.b);
    vertex(t.c);
  }
  glEnd();
  colour(RAY_COLOUR);
  glBegin(GL_LINES);
  for (const Segment& r : step.rays) {
    vertex(r.a);
    vertex(r.b);
  }
  glEnd();
  for (const Segment& s : step.segments) {
    glLineWidth(s.colour == ORANGE ? 3 : 1);  // the pass's new diagonal stands out
    drawSegment(s);
  }
  for (int i : step.passedOver) {
    if (i >= 0 && i < static_cast<int>(step.vertices.size())) {
      const StepVertex& v = step.vertices[i];
      drawDot(v.point, outerSize(v.mark) + RING_EXTRA, passedOverRing());
    }
  }
  for (const StepVertex& v : step.vertices) {
    if (markRinged(v.mark)) {
      drawDot(v.point, markSize(v.mark) + RING_EXTRA, Rgb{0, 0, 0});
    }
    drawDot(v.point, markSize(v.mark), markColour(v.mark));
  }
  glPopAttrib();
}

void drawReplayText() {
  const ReplayStep& step = shownStep();
  glPushAttrib(GL_CURRENT_BIT);
  GLint viewport[4];
  GLdouble modelView[16], projection[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  int x, y;
  // l turns the labels on where a step leaves them off, and off where it shows them.
  if (step.labelsByDefault != overlayState.labels) {
    colour(LABEL_COLOUR);
    for (const StepVertex& v : step.vertices) {
      if (!v.label.empty() && project(v.point, modelView, projection, viewport, x, y)) {
        // Clear of the dot and its rings.
        const int offset = std::max(LABEL_OFFSET, static_cast<int>(outerSize(v.mark)) / 2 + 5);
        text(x + offset, y + offset, LABEL_FONT, v.label);
      }
    }
  }
  colour(NUMBER_COLOUR);
  for (const StepNumber& n : step.numbers) {
    if (project(n.at, modelView, projection, viewport, x, y)) {
      text(x + 3, y + 3, LABEL_FONT, n.text);
    }
  }
  drawCaption(step, viewport);
  glPopAttrib();
}
