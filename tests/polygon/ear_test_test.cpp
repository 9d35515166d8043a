/*
 * Checks the ear flags, the cone test and the crossing test on small polygons that can be worked
 * out by hand. Points enter the global vertex table in boundary order with no ordering step, so an
 * index in an expectation is the point's place in its list. Loading resets the state, so no flag
 * carries over between cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "polygon/ear_test.h"
#include "tests/support/fixtures.h"

namespace {

std::vector<bool> earFlags() {
  std::vector<bool> flags;
  for (int i = 0; i < vertexTable.vertexCount; ++i) {
    flags.push_back(vertexTable.entries[i].ear);
  }
  return flags;
}

TEST(ComputeEarFlags, Table) {
  struct Case {
    const char* name;
    std::initializer_list<Point> polygon;
    std::vector<bool> want;
  };
  const Case cases[] = {
      {"square: all ears", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {true, true, true, true}},
      {"pentagon: not the blocked one, not the reflex one",
       {{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}},
       {false, true, false, true, true}},
      {"collinear: none", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {false, false, false, false}},
      {"triangle: strict cone test rejects", {{0, 0}, {1, 0}, {0, 1}}, {false, false, false}},
      {"one vertex is its own neighbour", {{3, 3}}, {false}},
      {"six-vertex star",
       {{0, 0}, {6, 0}, {3, 1}, {6, 6}, {3, 5}, {0, 6}},
       {false, true, false, true, false, true}},
  };
  for (const Case& c : cases) {
    loadTable(c.polygon);
    computeEarFlags();
    EXPECT_EQ(earFlags(), c.want) << c.name;
  }
}

TEST(ComputeEarFlags, EmptyTableTouchesNoFlag) {
  loadTable({});
  // Raised after the load, which would have cleared it; with a count of zero it must survive.
  vertexTable.entries[0].ear = true;
  computeEarFlags();
  EXPECT_TRUE(vertexTable.entries[0].ear);
}

TEST(InCone, StrictAndLenientSides) {
  loadTable({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_FALSE(inCone(0, 1));  // the strict side meets zero
  EXPECT_TRUE(inCone(0, 2));   // the lenient side admits zero
}

TEST(InCone, ReflexVertex) {
  // At (2,1) the boundary goes from direction (-2,1) to (2,3): the cross product -2*3 - 1*2 = -8
  // is negative, so the inside angle exceeds 180 degrees.
  loadTable({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}});
  EXPECT_TRUE(inCone(2, 0));   // into the wide inside angle
  EXPECT_FALSE(inCone(2, 1));  // along its own edge: the outer wedge is closed
}

TEST(DiagonalClear, OnlyCrossingEdgesBlock) {
  loadTable({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}});
  EXPECT_FALSE(diagonalClear(4, 1));  // crosses the edge (2,1)-(4,4)
  EXPECT_TRUE(diagonalClear(0, 2));
  // Entry 0 lies between 4 and 1, entry 1 between 0 and 2, so these answers match the table's
  // flags for this pentagon.
  EXPECT_FALSE(isDiagonal(4, 1));
  EXPECT_TRUE(isDiagonal(0, 2));
}

}  // namespace
