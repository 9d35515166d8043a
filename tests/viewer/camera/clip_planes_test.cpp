/*
 * Checks clipPlanes with a table of camera distances and exact expected planes. In the cases below
 * 1 the near plane is half the distance, otherwise 1; the far plane is 1000 until the distance
 * reaches 1000, then twice it. Distances that are zero, negative or not finite get 1 and 1000.
 */
#include "viewer/camera/clip_planes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

TEST(ClipPlanes, KeepTheSceneBetweenThemAndAreOneAndAThousandWhereThoseDo) {
  struct Case {
    const char* name;
    float distance;
    double nearPlane, farPlane;
  };
  // Doubling is done in double from the rounded float, so the exact comparison below holds.
  const double huge = static_cast<double>(1e30f);  // the float nearest 1e30
  const Case cases[] = {
      {"a quarter: half of it", 0.25f, 0.125, 1000},
      {"a half", 0.5f, 0.25, 1000},
      {"one: 1 and 1000", 1, 1, 1000},
      {"four: 1 and 1000", 4, 1, 1000},
      {"999: 1 and 1000", 999, 1, 1000},
      {"a thousand: twice it", 1000, 1, 2000},
      {"5000", 5000, 1, 10000},
      {"1e30", 1e30f, 1, 2 * huge},
      {"the largest float: twice it, past the float range", FLT_MAX, 1, 2 * double{FLT_MAX}},
      {"zero: no distance, 1 and 1000", 0, 1, 1000},
      {"negative: no distance, 1 and 1000", -4, 1, 1000},
      {"NaN: no distance, 1 and 1000", NAN, 1, 1000},
      {"infinity: no distance, 1 and 1000", INFINITY, 1, 1000},
  };
  for (const Case& c : cases) {
    const ClipPlanes planes = clipPlanes(c.distance);
    EXPECT_EQ(planes.nearPlane, c.nearPlane) << c.name;
    EXPECT_EQ(planes.farPlane, c.farPlane) << c.name;
  }
}

}  // namespace
