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
// earlier cut, and for the cut's two neighbours the flag taken anew as well; its
// indices are turned into the step's table indices, and a vertex no longer in the table
// is named in words with its typed number ("odrezanog temena 5.").

// Whether the step shows ear flags: the outline with the first ear test, and each pass.
bool showsEarFlags(const TriangulationRecord& record, int step);

// How many vertices the step's table holds, the ones Tab and a click can select, and
// where they lie, in table order.
int selectableCount(const TriangulationRecord& record, int step);
std::vector<Point> selectablePoints(const TriangulationRecord& record, int step);

// Tab: the next vertex of a step that shows ear flags. False (state untouched) for any
// other action, outside the replay and on the other steps.
bool applySelectionAction(KeyAction action, const TriangulationRecord& record, ReplayState& state);

// What one verdict shows in the picture.
struct VerdictMarks {
  VerdictKind kind = VerdictKind::DIAGONAL;
  std::vector<Segment> dashes;  // the candidate A-B, dashed
  // A cone that failed: the polygon's inside angle at that end as a fan of triangles
  // (three points each), and the candidate's start there.
  std::vector<Point> coneFan;
  Segment coneStart;
  // A crossing: the blocking edge J-K, as it is drawn (whole, or dashed where an end of
  // it has been cut, to where that vertex was), and where the candidate meets it.
  Segment edge;
  std::vector<Segment> edgePieces;
  Point meeting;
  Point ear[3];  // an ear: its triangle A, I, B
  // The textbook's reason for a vertex that is no ear: its inside angle over 180
  // degrees as a fan, or the first vertex K in the triangle A-I-B, ringed.
  std::vector<Point> reflexFan;
  bool holdsVertex = false;
  Point heldVertex;
};

struct Explanation : VerdictMarks {
  bool shown = false;  // a vertex is selected on a step that shows ear flags
  std::string line;    // the caption's line for it
  Point vertex;        // the selected vertex, which gets a ring of its own
  // A neighbour of a pass's cut: the marks above are those of the flag the cut took
  // anew, the one the step draws; `read` those of the flag the pass read, drawn faintly.
  bool readShown = false;
  VerdictMarks read;
};

Explanation explainVertex(const TriangulationRecord& record, int step, int selected);
