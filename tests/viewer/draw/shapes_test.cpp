#include <gtest/gtest.h>

#include <cmath>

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
      // 100 * 0.1f is 10.0000002 in float; far from the origin the sum rounds.
      {"rounded as float", {1e8f, 0.25f, 0}, {0.1f, 0.1f, 0}, {1e8f, 10.25f, 0}, {1e8f, -9.75f, 0}},
  };
  for (const Case& c : cases) {
    Line line;
    line.point = c.point;
    line.direction = c.direction;
    const LineEnds ends = lineEnds(line);
    EXPECT_FLOAT_EQ(ends.a.x, c.a.x) << c.name;
    EXPECT_EQ(ends.a.x, c.point.x + 100 * c.direction.x) << c.name;
    EXPECT_EQ(ends.a.y, c.point.y + 100 * c.direction.y) << c.name;
    EXPECT_EQ(ends.a.z, c.point.z + 100 * c.direction.z) << c.name;
    EXPECT_EQ(ends.b.x, c.point.x - 100 * c.direction.x) << c.name;
    EXPECT_EQ(ends.b.y, c.point.y - 100 * c.direction.y) << c.name;
    EXPECT_EQ(ends.b.z, c.point.z - 100 * c.direction.z) << c.name;
    EXPECT_FLOAT_EQ(ends.a.y, c.a.y) << c.name;
    EXPECT_FLOAT_EQ(ends.a.z, c.a.z) << c.name;
    EXPECT_FLOAT_EQ(ends.b.y, c.b.y) << c.name;
    EXPECT_FLOAT_EQ(ends.b.z, c.b.z) << c.name;
  }
}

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
  const float theta = static_cast<float>(99 * 2 * M_PI / 100);
  EXPECT_EQ(circlePosition(c, 99).x,
            1 + 2 * static_cast<float>(std::cos(static_cast<double>(theta))));
}

}  // namespace
