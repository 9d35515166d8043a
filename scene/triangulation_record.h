#pragma once

#include <algorithm>
#include <cstdint>

#include "geometry/primitives.h"
#include "scene/diagonal_verdict.h"

// What the ordering and the ear clipping did, written down as they run so that the
// viewer can replay it step by step. Plain fixed arrays sized for the vertex table's
// 100 entries: filling them allocates nothing, and nothing here feeds back into the
// trace or the scene.

constexpr int RECORD_ENTRIES = 100;  // the vertex table's size
// Each pass that finds an ear passes over fewer entries than the table holds, and the
// table shrinks by one per cut; a pass without an ear passes over all of them once.
constexpr int RECORD_PASSED_OVER = RECORD_ENTRIES * (RECORD_ENTRIES + 1) / 2;

// How the ordering walked the vertices on its last direction from the pivot.
enum class LastRay {
  SINGLE,          // one vertex there (or none, or too few vertices to sort)
  FARTHEST_FIRST,  // several, and other directions before them: walked farthest first
  ONLY_RAY,        // several, and every vertex on that one ray: nearer first there too
};

struct OrderingRecord {
  int count = 0;  // vertices ordered (0 for a count of 0 or below)
  LastRay lastRay = LastRay::SINGLE;
  Point typed[RECORD_ENTRIES];     // typed[k - 1]: the point typed as number k
  int order[RECORD_ENTRIES] = {};  // order[i]: the typed number of table entry i afterwards;
                                   // order[0] is the pivot
};

// The entries the ordering holds, within the table's size.
inline int orderedCount(const OrderingRecord& ordering) {
  return std::min(std::max(ordering.count, 0), RECORD_ENTRIES);
}

// The point typed as number (1, 2, ...), or the origin for a number never typed.
inline Point typedPoint(const OrderingRecord& ordering, int number) {
  return number >= 1 && number <= RECORD_ENTRIES ? ordering.typed[number - 1] : Point();
}

// Where table entry i lies once ordered.
inline Point orderedPoint(const OrderingRecord& ordering, int i) {
  return typedPoint(ordering, ordering.order[i]);
}

// One pass of the ear search. Entries are table indices at the moment of the pass.
struct PassRecord {
  int start = 0;        // where the search began
  int firstPassed = 0;  // the pass's entries in ClippingRecord::passedOver
  int passedCount = 0;
  int cut = -1;  // the ear cut, or -1: the pass found none and the triangulation ended
  int before = -1, after = -1;  // the ear's neighbours, whose flags were taken anew
  bool beforeEar = false, afterEar = false;
  // Why: the neighbours' verdicts, taken while the ear was still in the table, so
  // their indices (the candidates' ends, a blocking edge) are those of this pass.
  DiagonalVerdict beforeVerdict, afterVerdict;
};

struct ClippingRecord {
  int count = 0;                                  // table entries when the clipping began
  bool firstEars[RECORD_ENTRIES] = {};            // the flags of the first ear test
  DiagonalVerdict firstVerdicts[RECORD_ENTRIES];  // and why: entry i's for prev(i)-next(i)
  int passCount = 0;
  PassRecord passes[RECORD_ENTRIES];
  int passedCount = 0;
  int passedOver[RECORD_PASSED_OVER] = {};  // every pass's entries, in the order written
};

struct TriangulationRecord {
  OrderingRecord ordering;
  ClippingRecord clipping;
  // Which writing this is: every write (the console phase's reset, the ordering, the
  // clipping) takes a number no earlier write in the process had, so that what a reader
  // worked out from one record is never taken for another's (0: as it starts).
  std::uint64_t revision = 0;
};

// A new revision for a record that is being written.
void markRewritten(TriangulationRecord& record);

// Beside the scene, for the life of the process; each run of the ordering and of the
// clipping writes its own part afresh.
extern TriangulationRecord triangulationRecord;
