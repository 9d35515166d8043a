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

void fan(const std::vector<Point>& points, Rgb c) {
  if (points.empty()) {
    return;
  }
  colour(c);
  glBegin(GL_TRIANGLES);
  for (const Point& p : points) {
    vertex(p);
  }
  glEnd();
}

void fills(const VerdictMarks& m, bool faint) {
  fan(m.coneFan, faintColour(CONE_SHADE, faint));
  fan(m.reflexFan, faintColour(REFLEX_SHADE, faint));
}

void marks(const VerdictMarks& m, bool faint, bool highContrast) {
  if (m.kind == VerdictKind::DIAGONAL) {
    glLineWidth(replayLineWidth(EAR_OUTLINE_WIDTH, highContrast));
    colour(faintColour(EAR_OUTLINE, faint));
    glBegin(GL_LINE_LOOP);
    for (const Point& p : m.ear) {
      vertex(p);
    }
    glEnd();
  }
  glLineWidth(replayLineWidth(CANDIDATE_WIDTH, highContrast));
  colour(faintColour(CANDIDATE_COLOUR, faint));
  glBegin(GL_LINES);
  for (const Segment& s : m.dashes) {
    vertex(s.a);
    vertex(s.b);
  }
  glEnd();
  const Rgb failed = faintColour(FAILED_COLOUR, faint);
  if (m.kind == VerdictKind::CONE_AT_A || m.kind == VerdictKind::CONE_AT_B) {
    wideSegment(m.coneStart, FAILED_WIDTH, failed, highContrast);
  } else if (m.kind == VerdictKind::CROSSING) {
    for (const Segment& s : m.edgePieces) {
      wideSegment(s, FAILED_WIDTH, failed, highContrast);
    }
    dot(m.meeting, MEETING_SIZE, faintColour(Rgb{0, 0, 0}, faint));
    dot(m.meeting, MEETING_SIZE - 2 * HOLLOW_WALL, failed);
  }
}

void heldRing(const VerdictMarks& m, bool faint) {
  if (m.holdsVertex) {
    dot(m.heldVertex, HELD_RING_SIZE, faintColour(HELD_RING, faint));
    dot(m.heldVertex, HELD_RING_SIZE - 2 * HOLLOW_WALL, HOLE_COLOUR);
  }
}

}  // namespace

void drawExplanationFill(const ReplayView& view) {
  const Explanation& e = view.explanation();
  if (!e.shown) {
    return;
  }
  if (e.readShown) {
    fills(e.read, true);
  }
  fills(e, false);
}

void drawExplanation(const ReplayView& view) {
  const Explanation& e = view.explanation();
  if (!e.shown) {
    return;
  }
  if (e.readShown) {
    marks(e.read, true, view.highContrast);
  }
  marks(e, false, view.highContrast);
}

void drawSelectedRing(const ReplayView& view) {
  const Explanation& e = view.explanation();
  if (!e.shown) {
    return;
  }
  if (e.readShown) {
    heldRing(e.read, true);
  }
  heldRing(e, false);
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
