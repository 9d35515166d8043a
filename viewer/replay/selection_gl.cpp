#include "viewer/replay/selection_gl.h"

#include "viewer/camera/camera_gl.h"
#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/labels.h"
#include "viewer/input/picking.h"
#include "viewer/replay/replay_style.h"
#include "viewer/replay/selection.h"
#include "viewer/replay/step_look.h"

namespace {

void wideSegment(const Segment& s, float width, Rgb c, bool highContrast) {
  glLineWidth(replayLineWidth(width, highContrast));
  colour(c);
  glBegin(GL_LINES);
  vertex(s.a);
  vertex(s.b);
  glEnd();
}

}  // namespace

void drawExplanationFill(const ReplayView& view) {
  const Explanation& e = view.explanation();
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

void drawExplanation(const ReplayView& view) {
  const Explanation& e = view.explanation();
  if (!e.shown) {
    return;
  }
  const bool highContrast = view.highContrast;
  if (e.kind == VerdictKind::DIAGONAL) {
    glLineWidth(replayLineWidth(EAR_OUTLINE_WIDTH, highContrast));
    colour(EAR_OUTLINE);
    glBegin(GL_LINE_LOOP);
    for (const Point& p : e.ear) {
      vertex(p);
    }
    glEnd();
  }
  glLineWidth(replayLineWidth(CANDIDATE_WIDTH, highContrast));
  colour(CANDIDATE_COLOUR);
  glBegin(GL_LINES);
  for (const Segment& s : e.dashes) {
    vertex(s.a);
    vertex(s.b);
  }
  glEnd();
  if (e.kind == VerdictKind::CONE_AT_A || e.kind == VerdictKind::CONE_AT_B) {
    wideSegment(e.coneStart, FAILED_WIDTH, FAILED_COLOUR, highContrast);
  } else if (e.kind == VerdictKind::CROSSING) {
    wideSegment(e.edge, FAILED_WIDTH, FAILED_COLOUR, highContrast);
    dot(e.meeting, MEETING_SIZE, Rgb{0, 0, 0});
    dot(e.meeting, MEETING_SIZE - 2 * HOLLOW_WALL, FAILED_COLOUR);
  }
}

void drawSelectedRing(const ReplayView& view) {
  const Explanation& e = view.explanation();
  if (!e.shown) {
    return;
  }
  const std::vector<StepVertex>& vertices = view.step().vertices;
  const int i = view.replay.selected;
  const float size = selectedRingSize(vertices[static_cast<std::size_t>(i)].mark);
  dot(e.vertex, size, SELECTED_RING);
  dot(e.vertex, size - 2 * HOLLOW_WALL, HOLE_COLOUR);
}

bool selectReplayVertexAt(ReplayState& replay, const TriangulationRecord& record, int stripPixels,
                          int x, int y) {
  if (!replay.active || !showsEarFlags(record, replay.step)) {
    return false;
  }
  // Through the matrices the replay draws with: squashed below the caption.
  const ShownMatrices m = shownMatrices(stripPixels);
  std::vector<WindowPoint> points;
  for (const Point& p : selectablePoints(record, replay.step)) {
    WindowPoint w;
    if (gluProject(p.x, p.y, p.z, m.modelView, m.projection, m.viewport, &w.x, &w.y, &w.depth) !=
        GL_TRUE) {
      w.depth = -1;
    }
    points.push_back(w);
  }
  // The click's pixel centre, y upwards as GL counts.
  const int hit = vertexAt(points, x + 0.5, m.viewport[3] - 1 - y + 0.5);
  if (hit < 0 || hit == replay.selected) {
    return false;
  }
  replay.selected = hit;
  return true;
}
