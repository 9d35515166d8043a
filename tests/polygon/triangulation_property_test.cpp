// An independent check of whole triangulations: point sets in general position go
// through the ordering and the ear clipping, and the result is judged exactly from the
// scene alone (tests/support/checks/triangulation_check.h). Besides general sets, slivers:
// points near a line, nearly on one ray from the pivot, and fans of nearly equal
// directions, where a crossing at a shallow angle is easy to miss and rounding decides
// the order.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/checks/record_check.h"
#include "tests/support/checks/triangulation_check.h"
#include "tests/support/checks/verdict_check.h"
#include "tests/support/fixtures.h"
#include "tests/support/random_polygons.h"
#include "tests/support/trace.h"

namespace {

using random_points::Points;

// Orders and clips the points as the console phase does; the fault, or "".
std::string faultOfTriangulating(const Points& points) {
  loadTable(points);
  Trace trace;
  orderAndClip(trace.file());
  expectRecordMatches(trace.text(), "random set");
  // Every verdict the record keeps is isDiagonal's, on the table of its moment.
  EXPECT_EQ(check::recordVerdictsFault(triangulationRecord), "");
  return check::triangulationFault(points, scene.segments);
}

TEST(Triangulation, PointSetsInGeneralPosition) {
  const random_points::Kind cases[] = {
      {"integers", random_points::integers},
      {"near a line", random_points::nearALine},
      {"near a line, in floats", random_points::nearALineInFloats},
      {"nearly on one ray", random_points::nearlyOnARay},
      {"fan of near-equal directions", random_points::fan},
  };
  for (const random_points::Kind& c : cases) {
    int checked = 0;
    for (unsigned seed = 1; seed <= 600; ++seed) {
      std::mt19937 rng(seed);
      const int n = 4 + static_cast<int>(seed % 37);
      const Points points = c.make(rng, n);
      if (!check::generalPosition(points)) {
        continue;
      }
      ++checked;
      const std::string fault = faultOfTriangulating(points);
      ASSERT_EQ(fault, "") << c.name << ", seed " << seed << ", n " << n;
    }
    EXPECT_GE(checked, 100) << c.name << ": too few sets in general position";
  }
}

// The table's full size; slivers of a hundred points are seldom in general position.
TEST(Triangulation, FullTables) {
  std::mt19937 rng(2024);
  for (Points (*make)(std::mt19937&, int) : {random_points::integers, random_points::fan}) {
    Points points;
    do {
      points = make(rng, MAX_VERTICES);
    } while (!check::generalPosition(points));
    EXPECT_EQ(faultOfTriangulating(points), "");
  }
}

}  // namespace
