#include "viewer/replay/selection_gl.h"

#include "viewer/draw/immediate_gl.h"
#include "viewer/overlay_state.h"
#include "viewer/replay/caption_font_gl.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/replay/replay_state.h"
#include "viewer/replay/selection.h"
#include "viewer/replay/selection_style.h"
#include "viewer/replay/shown_step.h"

namespace {

// Wider in high contrast, as every line of the step.
void lineWidth(float width) {
  glLineWidth(replayLineWidth(width, overlayState.highContrast));
}

void wideSegment(const Segment& s, float width, Rgb c) {
  lineWidth(width);
  colour(c);
  glBegin(GL_LINES);
  vertex(s.a);
  vertex(s.b);
  glEnd();
}

void dot(Point p, float size, Rgb c) {
  glPointSize(size);
  colour(c);
  glBegin(GL_POINTS);
  vertex(p);
  glEnd();
}

}  // namespace

void drawExplanationFill() {
  const Explanation& e = windowExplanation();
  if (e.coneFan.empty()) {
    return;
  }
  colour(CONE_SHADE);
  glBegin(GL_TRIANGLES);
  for (const Point& p : e.coneFan) {
    vertex(p);
  }
  glEnd();
}

void drawExplanation() {
  const Explanation& e = windowExplanation();
  if (!e.shown) {
    return;
  }
  if (e.kind == VerdictKind::DIAGONAL) {
    lineWidth(EAR_OUTLINE_WIDTH);
    colour(EAR_OUTLINE);
    glBegin(GL_LINE_LOOP);
    for (const Point& p : e.ear) {
      vertex(p);
    }
    glEnd();
  }
  lineWidth(CANDIDATE_WIDTH);
  colour(CANDIDATE_COLOUR);
  glBegin(GL_LINES);
  for (const Segment& s : e.dashes) {
    vertex(s.a);
    vertex(s.b);
  }
  glEnd();
  if (e.kind == VerdictKind::CONE_AT_A || e.kind == VerdictKind::CONE_AT_B) {
    wideSegment(e.coneStart, FAILED_WIDTH, FAILED_COLOUR);
  } else if (e.kind == VerdictKind::CROSSING) {
    wideSegment(e.edge, FAILED_WIDTH, FAILED_COLOUR);
    dot(e.meeting, MEETING_SIZE, Rgb{0, 0, 0});
    dot(e.meeting, MEETING_SIZE - 2 * HOLLOW_WALL, FAILED_COLOUR);
  }
}

void drawSelectedRing() {
  const Explanation& e = windowExplanation();
  if (!e.shown) {
    return;
  }
  const std::vector<StepVertex>& vertices = windowStep().vertices;
  const int i = replayState.selected;
  const float size =
      markSize(vertices[static_cast<std::size_t>(i)].mark) + 2 * RING_EXTRA + SELECTED_RING_EXTRA;
  dot(e.vertex, size, SELECTED_RING);
  dot(e.vertex, size - 2 * HOLLOW_WALL, HOLE_COLOUR);
}

bool selectReplayVertexAt(int x, int y) {
  if (!replayState.active || !showsEarFlags(triangulationRecord, replayState.step)) {
    return false;
  }
  // Through the projection the replay draws with: squashed below the caption.
  GLint viewport[4];
  GLdouble modelView[16], projection[16], squashed[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  replayProjection(projection, viewport[3], squashed);
  const std::vector<StepVertex>& vertices = windowStep().vertices;
  const int count = selectableCount(triangulationRecord, replayState.step);
  std::vector<WindowPoint> points;
  for (int i = 0; i < count && i < static_cast<int>(vertices.size()); ++i) {
    const Point& p = vertices[static_cast<std::size_t>(i)].point;
    WindowPoint w;
    if (gluProject(p.x, p.y, p.z, modelView, squashed, viewport, &w.x, &w.y, &w.depth) != GL_TRUE) {
      w.depth = -1;
    }
    points.push_back(w);
  }
  // The click's pixel centre, y upwards as GL counts.
  const int hit = vertexAt(points, x + 0.5, viewport[3] - 1 - y + 0.5);
  if (hit < 0 || hit == replayState.selected) {
    return false;
  }
  replayState.selected = hit;
  return true;
}
