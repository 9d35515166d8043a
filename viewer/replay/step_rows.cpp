/*
 * Walks the record's passes in order while keeping a working table in step with them, so that each
 * row's ear and diagonal are looked up in the table as it stood on that pass. The finished rows
 * are then joined into plain text for the page.
 */
#include "viewer/replay/step_rows.h"

#include "viewer/replay/pass_tables.h"
#include "viewer/replay/step_contents.h"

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
  rows[0].shows = "upisane tocke";
  rows[1].shows = "poredak";
  rows[2].shows = "obris i prvi test uha";
  rows[count - 1].shows = "gotovo";

  RecordTable table = orderedTable(record);
  // Pass k fills row 3 + k and the last row is left to "gotovo": with 6 steps, passes 0 and 1 fill
  // rows 3 and 4.
  for (int k = 0; FIRST_PASS_STEP + k < count - 1; ++k) {
    const PassRecord& pass = record.clipping.passes[k];
    StepRow& row = rows[FIRST_PASS_STEP + k];
    row.shows = "prolaz " + std::to_string(k + 1);
    row.printed = entryList(passedOver(record.clipping, pass));
    if (!table.holds(pass.cut)) {
      row.ear = "nema uha";
      continue;
    }
    const TableEntry* e = table.entries;
    row.ear = entry(pass.cut, e[pass.cut].typed);
    if (cutsEar(pass, table)) {
      row.diagonal = std::to_string(pass.before) + "-" + std::to_string(pass.after) + " (" +
                     std::to_string(e[pass.before].typed) + ".-" +
                     std::to_string(e[pass.after].typed) + ".)";
    }
    // This comes after the row is filled, because cut, before and after index the table as it was
    // before the cut.
    applyPass(pass, table);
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
