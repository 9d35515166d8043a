/*
 * Builds the rows by running the recorded cuts again on a list of typed numbers. A pass's indices
 * refer to the table as it stood at that pass, so the passes must be taken in order, each row
 * written before its cut is applied.
 */
#include "viewer/replay/step_table.h"

#include <algorithm>

#include "viewer/replay/replay_steps.h"

namespace {

std::string entry(int index, int typed) {
  return std::to_string(index) + " (" + std::to_string(typed) + ".)";
}

}  // namespace

std::vector<StepRow> stepTable(const TriangulationRecord& record) {
  const int count = stepCount(record);
  std::vector<StepRow> rows(static_cast<std::size_t>(count));
  for (int s = 0; s < count; ++s) {
    rows[s].number = s + 1;
  }
  // These rows are written without a check, so stepCount must count the fixed steps even when
  // there are no passes.
  rows[0].shows = "upisane tocke";
  rows[1].shows = "poredak";
  rows[2].shows = "obris i prvi test uha";
  rows[count - 1].shows = "gotovo";

  // The typed numbers of the table's entries, pass by pass, as the cuts shift them.
  const int ordered = orderedCount(record.ordering);
  std::vector<int> typed(record.ordering.order, record.ordering.order + ordered);
  const auto holds = [&typed](int i) { return i >= 0 && i < static_cast<int>(typed.size()); };
  // With six steps, k = 0 and 1 fill rows 3 and 4, and row 5 stays the finished one.
  for (int k = 0; FIRST_PASS_STEP + k < count - 1; ++k) {
    const PassRecord& pass = record.clipping.passes[k];
    StepRow& row = rows[FIRST_PASS_STEP + k];
    row.shows = "prolaz " + std::to_string(k + 1);
    // Both ends are held inside passedOver: with room for 10 entries, firstPassed 8 and
    // passedCount 5 print entries 8 and 9 only.
    const int from = std::min(std::max(pass.firstPassed, 0), RECORD_PASSED_OVER);
    const int to = std::min(from + std::max(pass.passedCount, 0), RECORD_PASSED_OVER);
    for (int i = from; i < to; ++i) {
      row.printed += (i == from ? "" : " ") + std::to_string(record.clipping.passedOver[i]);
    }
    if (!holds(pass.cut)) {
      row.ear = "nema uha";
      continue;
    }
    row.ear = entry(pass.cut, typed[pass.cut]);
    if (holds(pass.before) && holds(pass.after)) {
      row.diagonal = std::to_string(pass.before) + "-" + std::to_string(pass.after) + " (" +
                     std::to_string(typed[pass.before]) + ".-" + std::to_string(typed[pass.after]) +
                     ".)";
    }
    // With typed 5, 3, 2, 4 and a cut at 1 between 0 and 2, the row reads "1 (3.)" and "0-2
    // (5.-2.)"; then 5, 2, 4 remain for the next pass.
    typed.erase(typed.begin() + pass.cut);
  }
  return rows;
}

std::string stepTableText(const std::vector<StepRow>& rows) {
  std::string text;
  for (const StepRow& row : rows) {
    text += std::to_string(row.number) + "\t" + row.shows + "\t" + row.printed + "\t" + row.ear +
            "\t" + row.diagonal + "\n";
  }
  return text;
}
