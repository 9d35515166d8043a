/*
 * Checks that adding segments stretches the scene's bounding corners and appends to the segment
 * list in call order. The lower corner starts at (1024, 700) and only falls, the upper starts at
 * (0, 0) and only rises, so a seed stays wherever no point passes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fixtures.h"

namespace {

TEST(AddSegment, CornersGrowOutwardsFromTheirSeeds) {
  struct Case {
    const char* name;
    std::vector<Segment> added;
    float minX, minY, maxX, maxY;
  };
  // In the far right case both x values exceed 1024, so minX keeps its seed, while y = 5 is below
  // 700 and becomes minY.
  const Case cases[] = {
      {"nothing added", {}, 1024, 700, 0, 0},
      {"square outline",
       {{{0, 0}, {2, 0}}, {{2, 0}, {2, 2}}, {{2, 2}, {0, 2}}, {{0, 2}, {0, 0}}},
       0,
       0,
       2,
       2},
      {"one point above the seed: lower corner keeps y 700",
       {{{10, 900}, {10, 900}}},
       10,
       700,
       10,
       900},
      {"all negative: upper corner stays at the origin", {{{-5, -3}, {-1, -1}}}, -5, -3, 0, 0},
      {"far right", {{{2000, 5}, {3000, 6}}}, 1024, 5, 3000, 6},
  };
  for (const Case& c : cases) {
    // The corners accumulate over calls, so each case needs fresh seeds.
    resetState();
    for (const Segment& s : c.added) {
      addSegment(s, BLACK);
    }
    EXPECT_EQ(scene.minCorner.x, c.minX) << c.name;
    EXPECT_EQ(scene.minCorner.y, c.minY) << c.name;
    EXPECT_EQ(scene.maxCorner.x, c.maxX) << c.name;
    EXPECT_EQ(scene.maxCorner.y, c.maxY) << c.name;
    EXPECT_EQ(scene.minCorner.z, 0) << c.name;
    EXPECT_EQ(scene.maxCorner.z, 0) << c.name;
    EXPECT_EQ(scene.segments.size(), c.added.size()) << c.name;
  }
}

TEST(AddSegment, ColourReplacedAndOrderKept) {
  resetState();
  Segment first({1, 1}, {2, 2});
  // Differs from the colour passed below, to show that the argument wins.
  first.colour = RED;
  addSegment(first, YELLOW);
  addSegment(Segment({3, 3}, {4, 4}), BLACK);
  // Stops the test here on a wrong size, since the lines below index both elements.
  ASSERT_EQ(scene.segments.size(), 2u);
  EXPECT_EQ(scene.segments[0].colour, YELLOW);
  EXPECT_EQ(scene.segments[0].a.x, 1);
  EXPECT_EQ(scene.segments[1].colour, BLACK);
  EXPECT_EQ(scene.segments[1].a.x, 3);
  EXPECT_TRUE(scene.points.empty() && scene.lines.empty() && scene.circles.empty());
}

}  // namespace
