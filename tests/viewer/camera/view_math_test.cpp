#include <gtest/gtest.h>

#include <cmath>

#include "viewer/camera/view_math.h"

namespace {

TEST(PlaceCamera, FromTheCorners) {
  struct Case {
    const char* name;
    Point min, max;
    Camera want;
  };
  const Case cases[] = {
      {"square", {0, 0}, {2, 2}, {1, 1, 2}},
      {"empty scene: the seeds", {1024, 700}, {0, 0}, {512, 350, 1024}},
      {"tall: height decides", {0, 0}, {1, 20}, {0.5f, 10, 20}},
      {"just under five times as tall: width decides", {0, 0}, {1, 4.99f}, {0.5f, 2.495f, 1}},
      {"exactly five times as tall: 5 W > H fails, height decides",
       {0, 0},
       {1, 5},
       {0.5f, 2.5f, 5}},
      // The extent adds the absolute near corner: 2 + |-6| = 8, not 2 - (-6) either way.
      {"negative near corner", {-6, -1}, {2, 3}, {-2, 1, 8}},
      {"typical run", {0, 0}, {4, 4}, {2, 2, 4}},
  };
  for (const Case& c : cases) {
    const Camera got = placeCamera(c.min, c.max);
    EXPECT_EQ(got.centreX, c.want.centreX) << c.name;
    EXPECT_EQ(got.centreY, c.want.centreY) << c.name;
    EXPECT_EQ(got.cameraDistance, c.want.cameraDistance) << c.name;
  }
}

TEST(ChooseAction, Buttons) {
  struct Case {
    bool left, middle, right;
    DragAction want;
  };
  using A = DragAction;
  const Case cases[] = {
      {false, false, false, A::NONE}, {true, false, false, A::PAN}, {false, true, false, A::ROTATE},
      {false, false, true, A::ZOOM},  {true, true, false, A::ZOOM}, {true, false, true, A::ZOOM},
      {false, true, true, A::ZOOM},   {true, true, true, A::ZOOM},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseAction(c.left, c.middle, c.right), c.want) << c.left << c.middle << c.right;
  }
}

// The exact floats, with each operation rounded to float: 100 / 1025 rounds to
// 0x1.8f9c18p-4 (0.097560972), times 180 to 0x1.18f9cp+4 (17.5609741), not the
// 17.5609756 of exact arithmetic; 5 / 100 rounds to 0.0500000007, times 180 to 9 exactly.
TEST(RotationAngle, LengthOverWidthWithTheSignOfDx) {
  struct Case {
    const char* name;
    int dx, dy, width;
    float want;
  };
  const Case cases[] = {
      {"100 px right turns clockwise", 100, 0, 1024, -17.5609741f},
      {"100 px left turns counter-clockwise", -100, 0, 1024, 17.5609741f},
      {"straight down keeps the positive sign", 0, 100, 1024, 17.5609741f},
      {"straight up too", 0, -100, 1024, 17.5609741f},
      {"3-4-5 step", 3, -4, 99, -9},
      {"zero-width viewport", 1, 0, 0, -180},
      // 65535 * sqrt(2) = 92680.4844 as a float, / 1025 = 90.4199829, * 180 =
      // 16275.5967 (16275.5975... exactly): the squares pass the int range.
      {"squares past the int range keep their sign", 65535, 65535, 1024, -16275.5967f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rotationAngle(c.dx, c.dy, c.width), c.want) << c.name;
  }
}

// exp of the step over 2100, rounded to float once.
TEST(ZoomFactor, ExponentialInDy) {
  EXPECT_EQ(zoomFactor(0), 1);
  EXPECT_EQ(zoomFactor(2100), 2.71828175f);   // e = 2.718281828..., 0x1.5bf0a8p+1
  EXPECT_EQ(zoomFactor(210), 1.10517097f);    // e^0.1 = 1.105170918..., 0x1.1aec7cp+0
  EXPECT_EQ(zoomFactor(-105), 0.951229453f);  // e^-0.05 = 0.951229424..., 0x1.e7078cp-1
  // A drag of 2100 px down in steps multiplies the scale by e over the whole drag.
  float scale = 1;
  for (int step = 0; step < 21; ++step) {
    scale *= zoomFactor(100);
  }
  EXPECT_NEAR(scale, 2.71828183f, 1e-5);
}

TEST(AspectRatio, HeightZeroCountsAsOne) {
  EXPECT_EQ(aspectRatio(1024, 700), 1.46285713f);  // 1.462857142..., 0x1.767dcep+0
  EXPECT_EQ(aspectRatio(1024, 0), 1024);
  EXPECT_EQ(aspectRatio(1024, 1), 1024);
}

}  // namespace
