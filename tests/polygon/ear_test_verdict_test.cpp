#include <gtest/gtest.h>

#include <vector>

#include "polygon/ear_test.h"
#include "polygon/ear_test_verdict.h"
#include "tests/support/checks/verdict_check.h"
#include "tests/support/fixtures.h"

namespace {

// Each kind of verdict on a small polygon, as the table holds it (no ordering): the
// entry whose ear candidate prev(i)-next(i) is judged.
TEST(DiagonalVerdict, EachKindOnASmallPolygon) {
  struct Case {
    const char* name;
    std::vector<Point> polygon;
    int entry;
    VerdictKind kind;
    int edge;
  };
  const std::vector<Point> pentagon = {{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}};
  const Case cases[] = {
      {"an ear", pentagon, 1, VerdictKind::DIAGONAL, -1},
      {"a reflex vertex: the candidate leaves its first end outwards", pentagon, 2,
       VerdictKind::CONE_AT_A, -1},
      // Its candidate 4-1 also crosses the edge 2-3, but the cones come first.
      {"the pentagon's entry 0: the cone at entry 1 fails first", pentagon, 0,
       VerdictKind::CONE_AT_B, -1},
      {"a crossing: the comb's tooth 3-4 runs through the candidate 6-1",
       {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {5, 1}, {4, 4}, {0, 4}},
       0,
       VerdictKind::CROSSING,
       3},
      // The candidate 4-1 meets (2,2), the end of edges 2-3 and 3-4: the first blocks.
      {"a candidate through a vertex",
       {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}},
       0,
       VerdictKind::CROSSING,
       2},
      // The candidate 5-1 crosses 2-3 at 0.10 degrees: the tolerant test takes them for
      // parallel, the exact one sees the crossing.
      {"a crossing at a very shallow angle",
       {{0, 130}, {1, 128}, {23, 121}, {119, 91}, {292, 36}, {408, 0}},
       0,
       VerdictKind::CROSSING,
       2},
  };
  for (const Case& c : cases) {
    loadTable(c.polygon);
    const DiagonalVerdict v = diagonalVerdict(prev(c.entry), next(c.entry));
    EXPECT_EQ(check::kindName(v.kind), std::string(check::kindName(c.kind))) << c.name;
    EXPECT_EQ(v.edge, c.edge) << c.name;
    EXPECT_EQ(check::tableVerdictsFault(), "") << c.name;
  }
  loadTable(pentagon);
  EXPECT_EQ(firstBlockingEdge(4, 1), 2) << "the pentagon's entry 0 is blocked by an edge too";
}

}  // namespace
