#pragma once

#include <string>
#include <vector>

#include "geometry/primitives.h"
#include "scene/diagonal_verdict.h"
#include "scene/triangulation_record.h"
#include "viewer/input/key_bindings.h"
#include "viewer/replay/replay_state.h"

// The replay's answer to "why is this vertex an ear, or not": for the vertex selected
// on a step that shows ear flags, the caption's line and what the picture adds, from
// the verdict the record kept for the flag the step shows. On a pass step that is the
// flag the pass read (the one held when it began), which may have been taken before an
// earlier cut; its indices are turned into the step's table indices, or the typed
// number ("5.") of a vertex no longer in the table.

// Whether the step shows ear flags: the outline with the first ear test, and each pass.
bool showsEarFlags(const TriangulationRecord& record, int step);

// How many vertices the step's table holds, the ones Tab and a click can select, and
// where they lie, in table order.
int selectableCount(const TriangulationRecord& record, int step);
std::vector<Point> selectablePoints(const TriangulationRecord& record, int step);

// Tab: the next vertex of a step that shows ear flags. False (state untouched) for any
// other action, outside the replay and on the other steps.
bool applySelectionAction(KeyAction action, const TriangulationRecord& record, ReplayState& state);

struct Explanation {
  bool shown = false;  // a vertex is selected on a step that shows ear flags
  std::string line;    // the caption's line for it
  VerdictKind kind = VerdictKind::DIAGONAL;
  Point vertex;                 // the selected vertex, which gets a ring of its own
  std::vector<Segment> dashes;  // the candidate A-B, dashed
  // A cone that failed: the polygon's inside angle at that end as a fan of triangles
  // (three points each), and the candidate's start there.
  std::vector<Point> coneFan;
  Segment coneStart;
  // A crossing: the blocking edge J-K and where the candidate meets it.
  Segment edge;
  Point meeting;
  Point ear[3];  // an ear: its triangle A, I, B
};

Explanation explainVertex(const TriangulationRecord& record, int step, int selected);
