#pragma once

#include <string>
#include <vector>

#include "scene/triangulation_record.h"

// The replay as a table of its steps, one row each, as the page lists them beside the
// picture: what the step shows, the entries its pass printed, the ear it cut and the
// diagonal that cut added, each entry with the number it was typed as ("2 (4.)").
struct StepRow {
  int number = 0;        // 1, 2, ... as the caption counts the steps
  std::string shows;     // "upisane tocke", "poredak", "obris", "prolaz 2", "gotovo"
  std::string printed;   // the pass's trace, entries separated by spaces; empty elsewhere
  std::string ear;       // the ear cut, or empty
  std::string diagonal;  // "0-2 (5.-2.)", or empty
};

std::vector<StepRow> stepTable(const TriangulationRecord& record);

// The rows as text for the page: one line a row, its fields separated by tabs.
std::string stepTableText(const std::vector<StepRow>& rows);
