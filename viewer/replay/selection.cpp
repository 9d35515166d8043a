#include "viewer/replay/selection.h"

#include <algorithm>
#include <cmath>

#include "geometry/exact_orientation.h"
#include "geometry/intersection.h"
#include "viewer/input/picking.h"
#include "viewer/replay/pass_tables.h"
#include "viewer/replay/step_contents.h"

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

namespace {

// The step's table, the record's and the names of its vertices: a vertex by the step's
// table index, or in words by its typed number once it has been cut.
struct Namer {
  const TriangulationRecord& record;
  const RecordTable& table;

  bool present(int id) const { return table.position(id) >= 0; }
  int typed(int id) const { return id >= 0 && id < RECORD_ENTRIES ? record.ordering.order[id] : 0; }
  std::string index(int id) const { return std::to_string(table.position(id)); }
  // "temena 3", or "odrezanog temena 5." for a vertex cut before.
  std::string vertex(int id) const {
    return present(id) ? "temena " + index(id)
                       : "odrezanog temena " + std::to_string(typed(id)) + ".";
  }
  // "J-K", or in words where an end has been cut, so that no name joins a typed number
  // and a table index.
  std::string edge(int j, int k) const {
    if (present(j) && present(k)) {
      return index(j) + "-" + index(k);
    }
    return "od " + vertex(j) + " do " + vertex(k);
  }
};

// The textbook's reason for vertex I (ordered id `self`) that is no ear, with A and B
// its neighbours of the verdict: its inside angle over 180 degrees (the orientation of
// A, I, B negative), or else the first other vertex of the polygon the flag is for, in
// table order, inside the triangle A-I-B or on its sides, where that triangle has an
// area; named by the step's table indices. The clause for the line ("" for none), and
// the marks for the picture.
std::string textbookReason(const Namer& names, const RecordTable& polygon, int self,
                           const HeldVerdict& h, VerdictMarks& m) {
  if (h.kind == VerdictKind::DIAGONAL || h.candidateA < 0 || h.candidateB < 0) {
    return "";
  }
  const Point a = pointOf(names.record, h.candidateA), i = pointOf(names.record, self),
              b = pointOf(names.record, h.candidateB);
  const int turn = orientationSign(a, i, b);
  const std::string me = std::to_string(names.table.position(self));
  if (turn < 0) {
    m.reflexFan = insideAngle(i, a, b, 0.3f * std::min(distance(i, a), distance(i, b)));
    return " (kut kod temena " + me + " veci je od 180 stupnjeva)";
  }
  if (turn == 0) {
    return "";
  }
  for (int k = 0; k < polygon.count; ++k) {
    const TableEntry& e = polygon.entries[k];
    if (e.ordered == self || e.ordered == h.candidateA || e.ordered == h.candidateB) {
      continue;
    }
    const Point p = e.point;
    if (orientationSign(a, i, p) >= 0 && orientationSign(i, b, p) >= 0 &&
        orientationSign(b, a, p) >= 0) {
      m.holdsVertex = true;
      m.heldVertex = p;
      return " (u trokutu " + names.index(h.candidateA) + "-" + me + "-" +
             names.index(h.candidateB) + " lezi teme " + names.index(e.ordered) + ")";
    }
  }
  return "";
}

// The verdict's words after "teme I je uho: ", with the textbook's clause, and its marks.
std::string verdictReason(const Namer& names, const RecordTable& polygon, int self,
                          const HeldVerdict& h, VerdictMarks& m) {
  const TriangulationRecord& record = names.record;
  const Point a = pointOf(record, h.candidateA), b = pointOf(record, h.candidateB);
  const std::string candidate =
      "spojnica " + names.index(h.candidateA) + "-" + names.index(h.candidateB);
  m.kind = h.kind;
  m.dashes = dashed(a, b);
  switch (h.kind) {
    case VerdictKind::DIAGONAL:
      m.ear[0] = a;
      m.ear[1] = pointOf(record, self);
      m.ear[2] = b;
      return candidate + " je dijagonala";
    case VerdictKind::CONE_AT_A:
    case VerdictKind::CONE_AT_B: {
      const bool atA = h.kind == VerdictKind::CONE_AT_A;
      const Point apex = atA ? a : b, other = atA ? b : a;
      const Point before = pointOf(record, h.conePrev), after = pointOf(record, h.coneNext);
      const float r =
          0.3f * std::min({distance(apex, before), distance(apex, after), distance(apex, other)});
      m.coneFan = insideAngle(apex, before, after, r);
      m.coneStart = Segment(apex, along(apex, other, r > 0 ? r / distance(apex, other) : 0));
      return candidate + " kod " + names.index(atA ? h.candidateA : h.candidateB) +
             " ne ulazi u mnogokut" + textbookReason(names, polygon, self, h, m);
    }
    case VerdictKind::CROSSING:
      m.edge = Segment(pointOf(record, h.edgeStart), pointOf(record, h.edgeEnd));
      m.edgePieces = names.present(h.edgeStart) && names.present(h.edgeEnd)
                         ? std::vector<Segment>{m.edge}
                         : dashed(m.edge.a, m.edge.b);
      m.meeting = meetingPoint(a, b, m.edge.a, m.edge.b);
      return candidate + " sijece brid " + names.edge(h.edgeStart, h.edgeEnd) +
             textbookReason(names, polygon, self, h, m);
  }
  return candidate;
}

}  // namespace

Explanation explainVertex(const TriangulationRecord& record, int step, int selected) {
  Explanation e;
  if (!showsEarFlags(record, step)) {
    return e;
  }
  const int passes = passesBefore(step);
  const RecordTable table = tableBeforePass(record, passes);
  if (!table.holds(selected)) {
    return e;
  }
  const Namer names{record, table};
  const TableEntry& entry = table.entries[selected];
  e.shown = true;
  e.vertex = entry.point;
  const std::string head = "teme " + std::to_string(selected);
  // A neighbour of this pass's cut: the flag the pass read, then the one the cut took
  // anew on the same table (the ear still in it), which the step draws.
  const bool pass = step >= FIRST_PASS_STEP && passes < passCount(record);
  const PassRecord* cut = pass ? &record.clipping.passes[passes] : nullptr;
  if (cut != nullptr && cutsEar(*cut, table) &&
      (selected == cut->before || selected == cut->after)) {
    RecordTable after = table;
    applyPass(*cut, after);
    const TableEntry& now = after.entries[after.position(entry.ordered)];
    e.readShown = true;
    // The new flag is the polygon's after the cut: its textbook reason reads that one.
    const std::string was = verdictReason(names, table, entry.ordered, entry.verdict, e.read);
    const std::string is = verdictReason(names, after, entry.ordered, now.verdict, e);
    e.line = head +
             (entry.verdict.kind == VerdictKind::DIAGONAL ? " je bilo uho: " : " nije bilo uho: ") +
             was + "; sada " +
             (now.verdict.kind == VerdictKind::DIAGONAL ? "je uho: " : "nije uho: ") + is;
    return e;
  }
  e.line = head + (entry.verdict.kind == VerdictKind::DIAGONAL ? " je uho: " : " nije uho: ") +
           verdictReason(names, table, entry.ordered, entry.verdict, e);
  return e;
}
