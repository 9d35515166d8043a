/*
 * Checks how a typed point list becomes a polygon outline: the lowest of the leftmost points leads
 * as the pivot, and the rest follow by direction, from downwards to straight up. Distance settles
 * ties, nearer first, except on the last of several directions, where the farthest comes first.
 * Cases load the global table, order it and read it back; others look at the record of the last
 * ray, at the data that moves with a vertex, and at an empty table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "polygon/ordering.h"
#include "scene/triangulation_record.h"
#include "tests/support/fixtures.h"

namespace {

// A position; NaN coordinates count as equal, so that a NaN vertex can be placed.
struct XY {
  float x, y;
  bool operator==(const XY& o) const { return same(x, o.x) && same(y, o.y); }
  static bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints coordinates
// rather than raw bytes.
std::ostream& operator<<(std::ostream& os, const XY& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

using Order = std::vector<XY>;

// Loading resets the table, scene and record first, so calls do not affect each other, and the
// record left behind describes this input alone.
Order tableAfterOrdering(std::initializer_list<Point> input) {
  loadTable(input);
  orderVertices();
  Order got;
  for (int i = 0; i < vertexTable.vertexCount; ++i) {
    got.push_back({pointAt(i).x, pointAt(i).y});
  }
  return got;
}

TEST(OrderVertices, Table) {
  struct Case {
    const char* name;
    // The list only refers to its points; the array behind it lives as long as the cases because
    // each one is brace-initialised in place.
    std::initializer_list<Point> input;
    Order want;
  };
  // The outline closes from the last entry back to the pivot, which is why the last direction is
  // walked inwards. In the vertical group, (0,0) is the pivot, (2,1) comes first by direction, and
  // (0,9), (0,4) then lead back down to (0,0).
  const Case cases[] = {
      {"square", {{2, 2}, {0, 0}, {2, 0}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"pentagon of the typical run",
       {{4, 4}, {2, 1}, {0, 4}, {4, 0}, {0, 0}},
       {{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}}},
      {"pentagon, other order",
       {{0, 4}, {4, 4}, {0, 0}, {2, 1}, {4, 0}},
       {{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}}},
      {"collinear with the pivot: nearer first",
       {{0, 0}, {3, 0}, {1, 0}},
       {{0, 0}, {1, 0}, {3, 0}}},
      {"lowest of the leftmost is the pivot, straight up last",
       {{0, 5}, {0, 1}, {3, 3}},
       {{0, 1}, {3, 3}, {0, 5}}},
      {"vertical group, the last direction: farthest first",
       {{0, 9}, {0, 0}, {0, 4}, {2, 1}},
       {{0, 0}, {2, 1}, {0, 9}, {0, 4}}},
      {"oblique group, the last direction: farthest first",
       {{4, 4}, {0, 0}, {1, 1}, {3, 0}, {2, 2}},
       {{0, 0}, {3, 0}, {4, 4}, {2, 2}, {1, 1}}},
      {"ray group in the middle: nearer first",
       {{4, 4}, {0, 0}, {0, 5}, {1, 1}, {3, 0}, {2, 2}},
       {{0, 0}, {3, 0}, {1, 1}, {2, 2}, {4, 4}, {0, 5}}},
      {"first and last rays: nearer first, then farthest first",
       {{0, 1}, {2, -2}, {0, 0}, {1, -1}, {3, 0}, {0, 3}},
       {{0, 0}, {1, -1}, {2, -2}, {3, 0}, {0, 3}, {0, 1}}},
      // A NaN key equals nothing, so a last entry with one leaves no run to reorder.
      {"last key NaN: the vertical group stays nearer first",
       {{0, 0}, {0, 2}, {0, 1}, {3, 0}, {5, NAN}},
       {{0, 0}, {3, 0}, {0, 1}, {0, 2}, {5, NAN}}},
      {"one ray is the only direction: nearer first",
       {{0, 0}, {3, 3}, {1, 1}, {2, 2}},
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      // Its key is NaN, so it never compares and keeps the place the first pass gave it.
      {"duplicate of the pivot stays put",
       {{3, 1}, {0, 0}, {0, 0}, {2, -1}},
       {{0, 0}, {0, 0}, {2, -1}, {3, 1}}},
      {"one vertex", {{5, 5}}, {{5, 5}}},
      {"two vertices: only the pivot pass", {{5, 5}, {1, 7}}, {{1, 7}, {5, 5}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tableAfterOrdering(c.input), c.want) << c.name;
  }
}

// The replay's caption names the farthest-first walk only where it happened.
TEST(OrderVertices, TheRecordSaysHowTheLastRayWasWalked) {
  struct Case {
    const char* name;
    std::initializer_list<Point> input;
    // SINGLE also covers inputs where no group was turned round for other reasons: a NaN last key,
    // or just two vertices. A group is decided by direction, not distance, so two points at (0,2)
    // after (3,0) count as one.
    LastRay want;
  };
  const Case cases[] = {
      {"one vertex on the last ray", {{4, 4}, {2, 1}, {0, 4}, {4, 0}, {0, 0}}, LastRay::SINGLE},
      {"a group on the last ray", {{0, 9}, {0, 0}, {0, 4}, {2, 1}}, LastRay::FARTHEST_FIRST},
      {"equal distances on it still make a group",
       {{0, 0}, {3, 0}, {0, 2}, {0, 2}},
       LastRay::FARTHEST_FIRST},
      {"a group in the middle only", {{0, 0}, {1, 1}, {2, 2}, {0, 5}}, LastRay::SINGLE},
      {"every vertex on one ray", {{0, 0}, {3, 0}, {1, 0}, {2, 0}}, LastRay::ONLY_RAY},
      {"one ray beside a duplicate of the pivot",
       {{0, 0}, {0, 0}, {1, 1}, {2, 2}},
       LastRay::ONLY_RAY},
      {"last key NaN", {{0, 0}, {0, 2}, {0, 1}, {3, 0}, {5, NAN}}, LastRay::SINGLE},
      {"two vertices", {{5, 5}, {1, 7}}, LastRay::SINGLE},
  };
  for (const Case& c : cases) {
    triangulationRecord.ordering.lastRay = LastRay::ONLY_RAY;  // a run before wrote it
    tableAfterOrdering(c.input);
    EXPECT_EQ(triangulationRecord.ordering.lastRay, c.want) << c.name;
  }
}

TEST(OrderVertices, EarFlagsAndTypedNumbersTravelWithTheirVertices) {
  loadTable({{2, 0}, {0, 0}});
  // Set by hand after loading, so that a flag found on entry 1 afterwards can only have moved
  // there with (2,0).
  vertexTable.entries[0].ear = true;  // on (2, 0)
  orderVertices();
  EXPECT_FALSE(vertexTable.entries[0].ear);
  EXPECT_TRUE(vertexTable.entries[1].ear);
  // Typed numbers start at 1 and keep the input order: (0,0) was typed second but leads as the
  // pivot.
  EXPECT_EQ(vertexTable.entries[0].typed, 2);
  EXPECT_EQ(vertexTable.entries[1].typed, 1);
}

TEST(OrderVertices, EmptyTableIsUntouched) {
  loadTable({});
  // Both points lie beyond the count of zero. (1,1) is further left, so an ordering that looked at
  // them would bring it to the front.
  vertexTable.entries[0].point = Point(5, 5);
  vertexTable.entries[1].point = Point(1, 1);
  orderVertices();
  EXPECT_EQ(pointAt(0).x, 5);
}

}  // namespace
