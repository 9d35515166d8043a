/*
 * Rebuilds the vertex table of the ear search by replaying a recorded run instead of repeating its
 * tests. orderedTable builds the starting table, applyPass turns it into the table after one pass,
 * and tableBeforePass chains the two from the start on each call. Passes must be applied in order,
 * because their indices refer to the table as the cuts before left it.
 */
#include "viewer/replay/pass_tables.h"

#include <algorithm>

namespace {

// The verdict of a-b taken on the table as it is.
HeldVerdict hold(const RecordTable& table, const DiagonalVerdict& v, int a, int b) {
  // An index outside the table becomes -1 here.
  const auto id = [&table](int i) { return table.holds(i) ? table.entries[i].ordered : -1; };
  HeldVerdict h;
  h.kind = v.kind;
  h.candidateA = id(a);
  h.candidateB = id(b);
  if (v.kind == VerdictKind::CONE_AT_A || v.kind == VerdictKind::CONE_AT_B) {
    const int at = v.kind == VerdictKind::CONE_AT_A ? a : b;
    if (table.holds(at)) {
      h.conePrev = id(table.prev(at));
      h.coneNext = id(table.next(at));
    }
  } else if (v.kind == VerdictKind::CROSSING && table.holds(v.edge)) {
    h.edgeStart = id(v.edge);
    h.edgeEnd = id(table.next(v.edge));
  }
  return h;
}

}  // namespace

int RecordTable::position(int x) const {
  for (int i = 0; i < count; ++i) {
    if (entries[i].ordered == x) {
      return i;
    }
  }
  return -1;
}

int passCount(const TriangulationRecord& record) {
  return std::min(std::max(record.clipping.passCount, 0), RECORD_ENTRIES);
}

RecordTable orderedTable(const TriangulationRecord& record) {
  RecordTable table;
  table.count = orderedCount(record.ordering);
  for (int i = 0; i < table.count; ++i) {
    TableEntry& e = table.entries[i];
    e.ordered = i;
    e.typed = record.ordering.order[i];
    e.point = orderedPoint(record.ordering, i);
  }
  const ClippingRecord& clipping = record.clipping;
  // Needs every entry's id filled in first, hence the second loop: with 5 entries, entry 0 already
  // asks for the ids of its neighbours 4 and 1.
  for (int i = 0; i < table.count && i < clipping.count; ++i) {
    table.entries[i].ear = clipping.firstEars[i];
    table.entries[i].verdict = hold(table, clipping.firstVerdicts[i], table.prev(i), table.next(i));
  }
  return table;
}

bool cutsEar(const PassRecord& pass, const RecordTable& table) {
  return table.holds(pass.cut) && table.holds(pass.before) && table.holds(pass.after);
}

void applyPass(const PassRecord& pass, RecordTable& table) {
  if (!table.holds(pass.cut)) {
    return;
  }
  // Both verdicts are taken before the shift, since their indices count the cut entry. With 5
  // entries and a cut at 2, entry 1 is judged on the diagonal 0-3 and entry 3 on 1-4; then 3 and 4
  // move down to 2 and 3.
  if (table.holds(pass.before)) {
    TableEntry& before = table.entries[pass.before];
    before.ear = pass.beforeEar;
    before.verdict = hold(table, pass.beforeVerdict, table.prev(pass.before), pass.after);
  }
  if (table.holds(pass.after)) {
    TableEntry& after = table.entries[pass.after];
    after.ear = pass.afterEar;
    after.verdict = hold(table, pass.afterVerdict, pass.before, table.next(pass.after));
  }
  std::copy(table.entries + pass.cut + 1, table.entries + table.count, table.entries + pass.cut);
  --table.count;
}

RecordTable tableBeforePass(const TriangulationRecord& record, int k) {
  RecordTable table = orderedTable(record);
  const int passes = std::min(k, passCount(record));
  for (int p = 0; p < passes; ++p) {
    applyPass(record.clipping.passes[p], table);
  }
  return table;
}

std::vector<int> passedOver(const ClippingRecord& clipping, const PassRecord& pass) {
  // The passes share one array, each with its own slice; both ends are clamped to it, and a count
  // of zero or less gives an empty list.
  const int from = std::min(std::max(pass.firstPassed, 0), RECORD_PASSED_OVER);
  const int to = std::min(from + std::max(pass.passedCount, 0), RECORD_PASSED_OVER);
  return std::vector<int>(clipping.passedOver + from, clipping.passedOver + to);
}
