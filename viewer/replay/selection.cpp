#include "viewer/replay/selection.h"

#include <algorithm>
#include <cmath>

#include "geometry/intersection.h"
#include "viewer/input/picking.h"
#include "viewer/replay/record_table.h"
#include "viewer/replay/replay_steps.h"

namespace {

// The passes applied before the step's table: none on the outline step and the first
// pass.
int passesBefore(int step) {
  return std::max(step - FIRST_PASS_STEP, 0);
}

Point pointOf(const TriangulationRecord& record, int id) {
  return id >= 0 && id < RECORD_ENTRIES ? orderedPoint(record.ordering, id) : Point();
}

float distance(Point p, Point q) {
  return std::hypot(q.x - p.x, q.y - p.y);
}

Point along(Point from, Point to, float t) {
  return Point(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y));
}

// The candidate in DASH_PIECES equal pieces, every other one drawn.
constexpr int DASH_PIECES = 15;
std::vector<Segment> dashed(Point a, Point b) {
  std::vector<Segment> dashes;
  for (int piece = 0; piece < DASH_PIECES; piece += 2) {
    dashes.emplace_back(along(a, b, static_cast<float>(piece) / DASH_PIECES),
                        along(a, b, static_cast<float>(piece + 1) / DASH_PIECES));
  }
  return dashes;
}

// The inside angle at apex between its edges to before and after: counter-clockwise
// from the direction of after to that of before, as the polygon's inside lies left of
// its edges. A fan of radius r, in pieces of at most an eighth of a right angle.
std::vector<Point> insideAngle(Point apex, Point before, Point after, float r) {
  constexpr float PI = 3.14159265f;
  const float from = std::atan2(after.y - apex.y, after.x - apex.x);
  const float to = std::atan2(before.y - apex.y, before.x - apex.x);
  float sweep = to - from;
  while (sweep < 0) {
    sweep += 2 * PI;
  }
  std::vector<Point> fan;
  if (!(r > 0) || !std::isfinite(sweep) || sweep >= 2 * PI) {
    return fan;
  }
  const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (PI / 16))));
  for (int k = 0; k < pieces; ++k) {
    const float a0 = from + sweep * static_cast<float>(k) / static_cast<float>(pieces);
    const float a1 = from + sweep * static_cast<float>(k + 1) / static_cast<float>(pieces);
    fan.push_back(apex);
    fan.emplace_back(apex.x + r * std::cos(a0), apex.y + r * std::sin(a0));
    fan.emplace_back(apex.x + r * std::cos(a1), apex.y + r * std::sin(a1));
  }
  return fan;
}

// Where the candidate a-b meets the edge p-q: the crossing the tolerant test finds, or
// for a crossing only the exact test sees (nearly parallel), where the lines meet.
Point meetingPoint(Point a, Point b, Point p, Point q) {
  float out[2];
  if (intersectSegments(Segment(a, b), Segment(p, q), out) == SegmentContact::CROSSING) {
    return Point(out[0], out[1]);
  }
  const float ux = b.x - a.x, uy = b.y - a.y, vx = q.x - p.x, vy = q.y - p.y;
  const float den = ux * vy - uy * vx;
  const float t = ((p.x - a.x) * vy - (p.y - a.y) * vx) / den;
  return std::isfinite(t) ? along(a, b, t) : p;
}

}  // namespace

bool showsEarFlags(const TriangulationRecord& record, int step) {
  return step >= FIRST_PASS_STEP - 1 && step < stepCount(record) - 1;
}

int selectableCount(const TriangulationRecord& record, int step) {
  return showsEarFlags(record, step) ? tableBeforePass(record, passesBefore(step)).count : 0;
}

std::vector<Point> selectablePoints(const TriangulationRecord& record, int step) {
  std::vector<Point> points;
  if (showsEarFlags(record, step)) {
    const RecordTable table = tableBeforePass(record, passesBefore(step));
    for (int i = 0; i < table.count; ++i) {
      points.push_back(table.entries[i].point);
    }
  }
  return points;
}

bool applySelectionAction(KeyAction action, const TriangulationRecord& record, ReplayState& state) {
  if (action != KeyAction::REPLAY_EXPLAIN || !state.active || !showsEarFlags(record, state.step)) {
    return false;
  }
  state.selected = nextSelection(state.selected, selectableCount(record, state.step));
  return true;
}

Explanation explainVertex(const TriangulationRecord& record, int step, int selected) {
  Explanation e;
  if (!showsEarFlags(record, step)) {
    return e;
  }
  const RecordTable table = tableBeforePass(record, passesBefore(step));
  if (!table.holds(selected)) {
    return e;
  }
  const HeldVerdict& h = table.entries[selected].verdict;
  // A vertex by the step's table index, or by its typed number once it has been cut.
  const auto name = [&](int id) {
    const int at = table.position(id);
    if (at >= 0) {
      return std::to_string(at);
    }
    return std::to_string(id >= 0 && id < RECORD_ENTRIES ? record.ordering.order[id] : 0) + ".";
  };
  e.shown = true;
  e.kind = h.kind;
  e.vertex = table.entries[selected].point;
  const Point a = pointOf(record, h.a), b = pointOf(record, h.b);
  const std::string head = "teme " + std::to_string(selected) +
                           (h.kind == VerdictKind::DIAGONAL ? " je uho: " : " nije uho: ") +
                           "spojnica " + name(h.a) + "-" + name(h.b);
  e.dashes = dashed(a, b);
  switch (h.kind) {
    case VerdictKind::DIAGONAL:
      e.line = head + " je dijagonala";
      e.ear[0] = a;
      e.ear[1] = e.vertex;
      e.ear[2] = b;
      break;
    case VerdictKind::CONE_AT_A:
    case VerdictKind::CONE_AT_B: {
      const bool atA = h.kind == VerdictKind::CONE_AT_A;
      e.line = head + " kod " + name(atA ? h.a : h.b) + " ne ulazi u mnogokut";
      const Point apex = atA ? a : b, other = atA ? b : a;
      const Point before = pointOf(record, h.conePrev), after = pointOf(record, h.coneNext);
      const float r =
          0.3f * std::min({distance(apex, before), distance(apex, after), distance(apex, other)});
      e.coneFan = insideAngle(apex, before, after, r);
      e.coneStart = Segment(apex, along(apex, other, r > 0 ? r / distance(apex, other) : 0));
      break;
    }
    case VerdictKind::CROSSING:
      e.line = head + " sijece brid " + name(h.j) + "-" + name(h.k);
      e.edge = Segment(pointOf(record, h.j), pointOf(record, h.k));
      e.meeting = meetingPoint(a, b, e.edge.a, e.edge.b);
      break;
  }
  return e;
}
