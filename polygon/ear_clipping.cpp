#include "polygon/ear_clipping.h"

#include <algorithm>

#include "polygon/ear_test_verdict.h"
#include "polygon/vertex_table.h"
#include "scene/scene.h"
#include "scene/triangulation_record.h"

namespace {

// Later entries move down one place, in order and with their ear flags.
void removeEntry(int i) {
  Vertex* entries = vertexTable.entries;
  std::copy(entries + i + 1, entries + vertexTable.vertexCount, entries + i);
  --vertexTable.vertexCount;
}

// Cuts the ear at entry i and returns where the next pass starts; the pass's record
// gets the cut and the neighbours' new flags.
int cutEar(int i, PassRecord& pass) {
  const int n = vertexTable.vertexCount;
  const int after = next(i);
  const int afterNext = next(after);
  const int before = prev(i);
  const int beforePrev = prev(before);

  addSegment(Segment(pointAt(before), pointAt(after)), YELLOW);
  // Deliberately taken while the ear is still in the table: the cone tests at before
  // and after still see it as their neighbour, and the results depend on that.
  pass.beforeVerdict = diagonalVerdict(beforePrev, after);
  pass.afterVerdict = diagonalVerdict(before, afterNext);
  vertexTable.entries[before].ear = pass.beforeVerdict.diagonal();
  vertexTable.entries[after].ear = pass.afterVerdict.diagonal();
  pass.cut = i;
  pass.before = before;
  pass.after = after;
  pass.beforeEar = vertexTable.entries[before].ear;
  pass.afterEar = vertexTable.entries[after].ear;
  removeEntry(i);
  return i == n - 1 ? 0 : i;
}

// The first ear test, as computeEarFlags runs it, with every flag's verdict kept.
void takeFirstEars(ClippingRecord& record) {
  record.count = vertexTable.vertexCount > 0 ? vertexTable.vertexCount : 0;
  for (int i = 0; i < record.count; ++i) {
    record.firstVerdicts[i] = diagonalVerdict(prev(i), next(i));
    vertexTable.entries[i].ear = record.firstVerdicts[i].diagonal();
    record.firstEars[i] = vertexTable.entries[i].ear;
  }
  record.passCount = 0;
  record.passedCount = 0;
}

}  // namespace

ClippingResult clipEars(std::FILE* trace) {
  ClippingResult result;
  markRewritten(triangulationRecord);
  ClippingRecord& record = triangulationRecord.clipping;
  takeFirstEars(record);
  int start = 0;
  while (vertexTable.vertexCount > 3) {
    PassRecord& pass = record.passes[record.passCount++];
    pass = PassRecord{};
    pass.start = start;
    pass.firstPassed = record.passedCount;
    int i = start;
    while (!vertexTable.entries[i].ear) {
      std::fprintf(trace, "%d\n", i);
      record.passedOver[record.passedCount++] = i;
      ++pass.passedCount;
      i = next(i);
      if (i == start) {
        result.noEar = true;  // no ear anywhere: nothing would change on another pass
        return result;
      }
    }
    start = cutEar(i, pass);
    ++result.earsCut;
  }
  return result;
}
