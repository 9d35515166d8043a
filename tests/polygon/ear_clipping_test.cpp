#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "polygon/ear_clipping.h"
#include "tests/support/fixtures.h"
#include "tests/support/scene_text.h"
#include "tests/support/trace.h"

namespace {

TEST(ClipEars, TraceAndDiagonals) {
  struct Case {
    const char* name;
    std::initializer_list<Point> polygon;  // already in table order
    const char* trace;
    const char* diagonals;  // the scene: only the cuts' diagonals, in their order
  };
  const Case cases[] = {
      {"square: ear at the start, nothing written",
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}},
       "",
       "Y 0,2 2,0"},
      {"pentagon", {{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}}, "0\n", "Y 0,0 2,1; Y 0,0 4,4"},
      {"six-vertex star",
       {{0, 0}, {6, 0}, {3, 1}, {6, 6}, {3, 5}, {0, 6}},
       "0\n",
       "Y 0,0 3,1; Y 0,0 6,6; Y 0,0 3,5"},
      {"collinear: one pass writes every index, then stops",
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
       "0\n1\n2\n3\n",
       ""},
      {"triangle: no pass", {{0, 0}, {1, 0}, {0, 1}}, "", ""},
      {"empty: no pass", {}, "", ""},
      // The third pass starts at 3 and cuts the last entry, 4; the fourth must start
      // again at 0, where it finds the last ear at once.
      {"ear at the last entry restarts the search at 0",
       {{0, 7}, {1, 2}, {3, 3}, {4, 3}, {9, 0}, {4, 5}, {7, 9}},
       "0\n1\n2\n3\n",
       "Y 7,9 1,2; Y 4,3 4,5; Y 4,5 1,2; Y 4,5 3,3"},
      // The neighbours' flags are taken with the ear still in the table: (44,4) is
      // judged with the cut (2^31,0) as its neighbour, and no ear is left. Taken after
      // the removal they would give "0\n" and a second diagonal, (4,0)-(8,74).
      {"flags taken before the removal",
       {{4, 0}, {2147483648.0f, 0}, {44, 4}, {8, 74}, {4, 93}},
       "0\n1\n2\n3\n0\n",
       "Y 4,0 44,4"},
  };
  for (const Case& c : cases) {
    loadTable(c.polygon);
    Trace trace;
    clipEars(trace.file());
    EXPECT_EQ(trace.text(), c.trace) << c.name;
    EXPECT_EQ(segmentsText(scene.segments), c.diagonals) << c.name;
  }
}

TEST(ClipEars, NoEarPassKeepsThePolygon) {
  loadTable({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  Trace trace;
  clipEars(trace.file());
  EXPECT_EQ(vertexTable.vertexCount, 5);
  EXPECT_EQ(pointAt(4).x, 4);
}

}  // namespace
