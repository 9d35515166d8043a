// The replay's views of the record agree on every step: the mark a vertex is drawn
// with and the verdict its caption line gives (for a neighbour of a pass's cut, the
// flag the pass read and the one the cut took anew), and the step table's rows and the steps'
// captions. Each view reads the table as it stands before and after each pass; a view
// whose table drifted from the others' would show an ear here and explain a non-ear
// there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/outline.h"
#include "tests/support/checks/record_check.h"
#include "tests/support/checks/triangulation_check.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "tests/support/fixtures.h"
#include "tests/support/random_polygons.h"
#include "viewer/replay/pass_tables.h"
#include "viewer/replay/selection.h"
#include "viewer/replay/step_contents.h"
#include "viewer/replay/step_rows.h"

namespace {

std::string joined(const std::vector<int>& entries) {
  std::string text;
  for (int entry : entries) {
    text += (text.empty() ? "" : " ") + std::to_string(entry);
  }
  return text;
}

// Whether the typed point number `typed` lies at p: a number names a point, and points
// typed twice share their place.
bool typedAt(const TriangulationRecord& record, int typed, Point p) {
  return typed >= 1 && typed <= orderedCount(record.ordering) &&
         samePosition(typedPoint(record.ordering, typed), p);
}

// "B-A, od TB. tocke (" ... " do TA. tocke (": the new diagonal as the pass step's caption
// names it, as the step table writes it: "B-A (TB.-TA.)".
std::string diagonalInCaption(const std::string& line) {
  int before = 0, after = 0, typedBefore = 0, typedAfter = 0;
  const std::size_t at = line.find("nova dijagonala ");
  const std::size_t to = line.find(" do ");
  if (at == std::string::npos || to == std::string::npos ||
      std::sscanf(line.c_str() + at, "nova dijagonala %d-%d, od %d.", &before, &after,
                  &typedBefore) != 3 ||
      std::sscanf(line.c_str() + to, " do %d.", &typedAfter) != 1) {
    return "(no diagonal in \"" + line + "\")";
  }
  return std::to_string(before) + "-" + std::to_string(after) + " (" + std::to_string(typedBefore) +
         ".-" + std::to_string(typedAfter) + ".)";
}

// The textbook's clause for vertex i of a step's table that is no ear, worked out with
// exact rational turns: its inside angle over 180 degrees, else the first other vertex
// inside the triangle or on its sides. The polygon is the table, or without the entry
// `cut` for a flag taken anew by that cut; its neighbours there are the candidate's
// ends, and every vertex is named by its index in the table.
std::string textbookClause(const std::vector<StepVertex>& table, int count, int i, int cut = -1) {
  std::vector<int> polygon;
  for (int k = 0; k < count; ++k) {
    if (k != cut) {
      polygon.push_back(k);
    }
  }
  const int n = static_cast<int>(polygon.size());
  const int at = static_cast<int>(std::find(polygon.begin(), polygon.end(), i) - polygon.begin());
  const int before = polygon[(at + n - 1) % n], after = polygon[(at + 1) % n];
  const Point a = table[before].point, me = table[i].point, b = table[after].point;
  const int t = check::turn(a, me, b);
  if (t < 0) {
    return " (kut kod temena " + std::to_string(i) + " veci je od 180 stupnjeva)";
  }
  for (int k : polygon) {
    const Point q = table[k].point;
    if (t > 0 && k != i && k != before && k != after && check::turn(a, me, q) >= 0 &&
        check::turn(me, b, q) >= 0 && check::turn(b, a, q) >= 0) {
      return " (u trokutu " + std::to_string(before) + "-" + std::to_string(i) + "-" +
             std::to_string(after) + " lezi teme " + std::to_string(k) + ")";
    }
  }
  return "";
}

// Whether text ends with its textbook clause and has no other.
void expectClause(const std::string& text, const std::string& clause) {
  EXPECT_EQ(text.find(" ("), clause.empty() ? std::string::npos : text.size() - clause.size())
      << text;
  EXPECT_TRUE(text.size() >= clause.size() &&
              text.compare(text.size() - clause.size(), clause.size(), clause) == 0)
      << text << " without" << clause;
}

void expectViewsAgree(const TriangulationRecord& record, const std::string& name) {
  const int steps = stepCount(record);
  const std::vector<StepRow> rows = stepTable(record);
  ASSERT_EQ(static_cast<int>(rows.size()), steps) << name;
  for (int s = 0; s < steps; ++s) {
    SCOPED_TRACE(name + ", step " + std::to_string(s + 1));
    const ReplayStep step = replayStep(record, s);
    if (!showsEarFlags(record, s)) {
      EXPECT_EQ(selectableCount(record, s), 0);
      continue;
    }
    const int count = selectableCount(record, s);
    ASSERT_LE(count, static_cast<int>(step.vertices.size()));
    for (int i = 0; i < count; ++i) {
      const StepVertex& v = step.vertices[i];
      const bool drawnAsEar =
          v.mark == VertexMark::EAR || v.mark == VertexMark::CUT || v.mark == VertexMark::NEW_EAR;
      const bool renewed = v.mark == VertexMark::NEW_EAR || v.mark == VertexMark::NEW_NOT_EAR;
      ASSERT_TRUE(drawnAsEar || renewed || v.mark == VertexMark::NOT_EAR ||
                  v.mark == VertexMark::PASSED_OVER)
          << "vertex " << i << " has no ear mark";
      const Explanation e = explainVertex(record, s, i);
      ASSERT_TRUE(e.shown) << "vertex " << i;
      EXPECT_TRUE(samePosition(e.vertex, v.point)) << "vertex " << i;
      // The marks drawn full are those of the flag the vertex is drawn with.
      EXPECT_EQ(e.kind == VerdictKind::DIAGONAL, drawnAsEar) << "vertex " << i << ": " << e.line;
      EXPECT_EQ(e.readShown, renewed) << e.line;
      const std::string me = "teme " + std::to_string(i);
      // The flag the pass read, and its clause: the line's end, or its first part's.
      const bool readEar = renewed ? e.read.kind == VerdictKind::DIAGONAL : drawnAsEar;
      const std::string read = e.line.substr(0, e.line.find("; sada "));
      expectClause(read, readEar ? "" : textbookClause(step.vertices, count, i));
      if (!renewed) {
        const std::string head = me + (drawnAsEar ? " je uho: " : " nije uho: ");
        EXPECT_EQ(e.line.compare(0, head.size(), head), 0) << e.line;
        EXPECT_EQ(read, e.line);
        continue;
      }
      // A neighbour of the cut: the flag the pass read (the one a passed-over entry had,
      // the table's before the cut), then the one drawn, each with its own reason.
      EXPECT_EQ(readEar, tableBeforePass(record, s - FIRST_PASS_STEP).entries[i].ear) << e.line;
      const std::string head = me + (readEar ? " je bilo uho: " : " nije bilo uho: ");
      EXPECT_EQ(e.line.compare(0, head.size(), head), 0) << e.line;
      const std::string now = drawnAsEar ? "; sada je uho: " : "; sada nije uho: ";
      EXPECT_NE(e.line.find(now), std::string::npos) << e.line;
      EXPECT_EQ(e.line.find(drawnAsEar ? "; sada nije uho" : "; sada je uho"), std::string::npos)
          << e.line;
      int cut = -1;
      for (int k = 0; k < count; ++k) {
        cut = step.vertices[k].mark == VertexMark::CUT ? k : cut;
      }
      expectClause(e.line.substr(std::min(e.line.find(now), e.line.size())),
                   drawnAsEar ? "" : textbookClause(step.vertices, count, i, cut));
    }
    // No name joins a typed number and a table index, nor two typed numbers.
    for (int i = 0; i < count; ++i) {
      const std::string line = explainVertex(record, s, i).line;
      EXPECT_FALSE(std::regex_search(line, std::regex("[0-9]\\.-|-[0-9]+\\."))) << line;
    }
    EXPECT_FALSE(explainVertex(record, s, count).shown) << "past the table's entries";

    if (step.kind != StepKind::PASS) {
      continue;
    }
    const StepRow& row = rows[s];
    EXPECT_EQ(row.printed, joined(step.passedOver));
    int cut = -1;
    for (int i = 0; i < count; ++i) {
      if (step.vertices[i].mark == VertexMark::CUT) {
        cut = i;
      }
    }
    if (cut < 0) {
      EXPECT_EQ(row.ear, "nema uha");
      EXPECT_EQ(row.diagonal, "");
      continue;
    }
    int typed = 0;
    ASSERT_EQ(std::sscanf(row.ear.c_str(), "%*d (%d.)", &typed), 1) << row.ear;
    EXPECT_EQ(row.ear, std::to_string(cut) + " (" + std::to_string(typed) + ".)");
    EXPECT_TRUE(typedAt(record, typed, step.vertices[cut].point))
        << row.ear << " is not where the step draws its ear";
    ASSERT_GE(step.caption.size(), 2u);
    EXPECT_EQ(row.diagonal, diagonalInCaption(step.caption[1]));
  }
}

TEST(RecordAgreement, TheExamples) {
  for (const char* file : {"pentagon.txt", "square.txt", "star.txt", "collinear.txt",
                           "crossing.txt", "cut-before.txt"}) {
    runOn(example(file));
    expectViewsAgree(triangulationRecord, file);
  }
}

// Random sets of 3 to 100 points: anywhere, on a small grid (collinear runs and points
// typed twice), and within a hair of a line, where passes find no ear.
TEST(RecordAgreement, RandomPolygons) {
  for (const RandomPolygon& polygon : randomPolygons(60)) {
    triangulate(polygon.points);
    expectViewsAgree(triangulationRecord, polygon.name);
    if (testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

}  // namespace
