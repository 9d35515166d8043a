#pragma once

#include <vector>

#include "geometry/primitives.h"
#include "scene/diagonal_verdict.h"
#include "scene/triangulation_record.h"

// The vertex table as the record lets it be rebuilt, before and after each pass of the
// ear search: the ordered points with their first flags and verdicts, then each pass's
// new flags and verdicts and its cut applied in turn. Nothing is tested again. Every
// view of the replay (its steps, the selected vertex's verdict, the step table) reads
// the table from here, so that they all show the same one.

// A verdict with its table indices turned into ordered ids (the entries' indices in the
// ordered table, which stay valid across cuts). -1 where the verdict names none.
struct HeldVerdict {
  VerdictKind kind = VerdictKind::DIAGONAL;
  int candidateA = -1, candidateB = -1;  // the candidate's ends, a and b of CONE_AT_A/_B
  int conePrev = -1, coneNext = -1;      // the failing cone's end's neighbours at the time
  int edgeStart = -1, edgeEnd = -1;      // the blocking edge's ends, for CROSSING
};

struct TableEntry {
  int ordered = 0;  // its ordered id
  int typed = 0;    // the number it was typed as
  Point point;
  bool ear = false;     // the flag it holds
  HeldVerdict verdict;  // why
};

struct RecordTable {
  int count = 0;
  TableEntry entries[RECORD_ENTRIES];

  bool holds(int i) const { return i >= 0 && i < count; }
  int prev(int i) const { return i == 0 ? count - 1 : i - 1; }
  int next(int i) const { return i == count - 1 ? 0 : i + 1; }
  // Where ordered id x stands now, or -1 once it has been cut.
  int position(int x) const;
};

// The passes the record holds, within the table's size.
int passCount(const TriangulationRecord& record);

// The table as the ordering left it, with the first ear test's flags and verdicts.
RecordTable orderedTable(const TriangulationRecord& record);

// Whether the pass cut an ear of the table it ran on, with both its neighbours there.
bool cutsEar(const PassRecord& pass, const RecordTable& table);

// The pass applied to the table it ran on: its neighbours' flags and verdicts taken
// anew (while the ear was still in the table, as the clipping takes them), then the
// ear taken out. A pass that cut nothing leaves the table as it was.
void applyPass(const PassRecord& pass, RecordTable& table);

// The table before pass k (0, 1, ...): passes 0 .. k - 1 applied; all of them for
// passCount(record).
RecordTable tableBeforePass(const TriangulationRecord& record, int k);

// The entries the pass passed over, as it wrote them.
std::vector<int> passedOver(const ClippingRecord& clipping, const PassRecord& pass);
