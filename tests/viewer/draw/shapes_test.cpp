#include <gtest/gtest.h>

#include "viewer/draw/shapes.h"

namespace {

TEST(LineEnds, AHundredDirectionsEitherSideInFloat) {
  struct Case {
    const char* name;
    Point point, direction;
    Point a, b;
  };
  const Case cases[] = {
      {"through the origin", {0, 0, 0}, {1, 0, 0}, {100, 0, 0}, {-100, 0, 0}},
      {"offset, with depth", {2, 3, -4}, {0, 0.5f, 1}, {2, 53, 96}, {2, -47, -104}},
      // 100 * 0.1f rounds to 10 in float; floats near 1e8 lie 8 apart, so 1e8 + 10 is
      // 100000008 and 1e8 - 10 is 99999992.
      {"rounded as float",
       {1e8f, 0.25f, 0},
       {0.1f, 0.1f, 0},
       {100000008, 10.25f, 0},
       {99999992, -9.75f, 0}},
  };
  for (const Case& c : cases) {
    Line line;
    line.point = c.point;
    line.direction = c.direction;
    const LineEnds ends = lineEnds(line);
    EXPECT_EQ(ends.a.x, c.a.x) << c.name;
    EXPECT_EQ(ends.a.y, c.a.y) << c.name;
    EXPECT_EQ(ends.a.z, c.a.z) << c.name;
    EXPECT_EQ(ends.b.x, c.b.x) << c.name;
    EXPECT_EQ(ends.b.y, c.b.y) << c.name;
    EXPECT_EQ(ends.b.z, c.b.z) << c.name;
  }
}

// Position i is at angle i * 3.6 degrees: a quarter of the way round at 25, and one
// step short of the start at 99, where cos(3.6 degrees) = 0.99802673 and
// sin(3.6 degrees) = 0.06279052.
TEST(CirclePosition, HundredStepsAroundTheCentre) {
  Circle c;
  c.centre = Point(1, 2, 3);
  c.radius = 2;
  const Point first = circlePosition(c, 0);
  EXPECT_EQ(first.x, 3);
  EXPECT_EQ(first.y, 2);
  EXPECT_EQ(first.z, 3);
  const Point quarter = circlePosition(c, 25);
  EXPECT_NEAR(quarter.x, 1, 1e-6);
  EXPECT_EQ(quarter.y, 4);
  EXPECT_EQ(quarter.z, 3);
  const Point last = circlePosition(c, 99);
  EXPECT_NEAR(last.x, 1 + 2 * 0.99802673, 1e-6);
  EXPECT_NEAR(last.y, 2 - 2 * 0.06279052, 1e-6);
  EXPECT_EQ(last.z, 3);
}

}  // namespace
