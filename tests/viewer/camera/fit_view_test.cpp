/*
 * Checks that fitCamera centres the camera on the bounding box of a scene's finite segment ends
 * and sets a distance at which the box fills nine tenths of the tighter window dimension. Scenes
 * are built by outline, and shareOf works back from the fitted distance to the filled share,
 * independently of the fit's own formula. Degenerate and extreme boxes must still give a positive,
 * finite distance, and a scene with no finite end must leave the camera as it was.
 */
#include "viewer/camera/fit_view.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// Joins the last point back to the first, so two points give the same line in both directions.
Scene outline(const std::vector<Point>& points) {
  Scene scene;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Segment s(points[i], points[(i + 1) % points.size()]);
    scene.segments.push_back(s);
  }
  return scene;
}

// The share of the window's height and width the box x0..x1, y0..y1 fills when seen
// from the camera in a 60-degree perspective.
struct Share {
  double height, width;
};
Share shareOf(const Camera& c, double x0, double y0, double x1, double y1, double aspect) {
  // Half of the 60-degree angle is 30 degrees, or pi / 6, so a distance of 1 shows a height of
  // about 1.155.
  const double visibleHeight = 2 * c.cameraDistance * std::tan(M_PI / 6);
  return {(y1 - y0) / visibleHeight, (x1 - x0) / (visibleHeight * aspect)};
}

TEST(FitView, TheBoundingBoxCentredAndFillingNinetyPercent) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    float aspect;
    float centreX, centreY;  // the box's middle
  };
  const Case cases[] = {
      {"tiny", 0, 0, 0.001, 0.001, 1024.0f / 700, 0.0005f, 0.0005f},
      {"huge", -1e30, -2e30, 3e30, 1e30, 1024.0f / 700, 1e30f, -5e29f},
      {"offset from the origin", 100, 100, 104, 104, 1024.0f / 700, 102, 102},
      {"tall", 50, 0, 51, 20, 1024.0f / 700, 50.5f, 10},
      {"wide, in a tall window", 0, 0, 40, 1, 0.5f, 20, 0.5f},
      {"all negative", -7, -9, -5, -8, 1024.0f / 700, -6, -8.5f},
  };
  for (const Case& c : cases) {
    // The scene holds floats, so the share is measured on the same rounded box.
    const float x0 = static_cast<float>(c.x0), y0 = static_cast<float>(c.y0);
    const float x1 = static_cast<float>(c.x1), y1 = static_cast<float>(c.y1);
    // A diagonal inside the box takes no part beyond the outline.
    Scene scene = outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    scene.segments.push_back(Segment({x0, y0}, {x1, y1}));
    Camera camera;
    ASSERT_TRUE(fitCamera(scene, c.aspect, camera)) << c.name;
    EXPECT_FLOAT_EQ(camera.centreX, c.centreX) << c.name;
    EXPECT_FLOAT_EQ(camera.centreY, c.centreY) << c.name;
    const Share share = shareOf(camera, x0, y0, x1, y1, c.aspect);
    // The tighter dimension fills 0.9 and the other may fill no more.
    EXPECT_NEAR(std::max(share.height, share.width), 0.9, 1e-6) << c.name;
    EXPECT_LE(std::min(share.height, share.width), 0.9 + 1e-6) << c.name;
  }
}

TEST(FitView, TheScenesCornersTakeNoPart) {
  // The first view measures from the corners seeded at (1024, 700) and the origin; the
  // fit measures the polygon alone.
  Scene scene = outline({{2000, 2000}, {2002, 2000}, {2001, 2001}});
  scene.minCorner = Point(1024, 700);
  Camera camera;
  ASSERT_TRUE(fitCamera(scene, 1, camera));
  EXPECT_EQ(camera.centreX, 2001);
  EXPECT_EQ(camera.centreY, 2000.5f);
  // The box is 2 wide and 1 high. At aspect 1 the width decides: 2 / 0.9 / 1.155 is about 1.92.
  EXPECT_LT(camera.cameraDistance, 3);
}

TEST(FitView, EndsThatAreNotFiniteTakeNoPartAndNothingLeftFitsNothing) {
  // The finite ends (0, 0) and (4, 2) are left, with their middle at (2, 1).
  Scene scene = outline({{0, 0}, {NAN, 1}, {4, 2}, {INFINITY, 0}});
  Camera camera;
  ASSERT_TRUE(fitCamera(scene, 1, camera));
  EXPECT_EQ(camera.centreX, 2);
  EXPECT_EQ(camera.centreY, 1);

  Camera untouched;
  // A marker value that shows whether a failed fit wrote to the camera.
  untouched.cameraDistance = 7;
  EXPECT_FALSE(fitCamera(Scene{}, 1, untouched)) << "no segment";
  EXPECT_FALSE(fitCamera(outline({{NAN, 0}, {0, -INFINITY}}), 1, untouched)) << "no finite end";
  EXPECT_EQ(untouched.cameraDistance, 7);
}

TEST(FitView, APointOrALineStillGetsAPositiveDistance) {
  struct Case {
    const char* name;
    std::vector<Point> points;
  };
  // The first two boxes have no extent in one or both directions; the last spans twice FLT_MAX, a
  // difference that overflows float.
  const Case cases[] = {
      {"one point", {{3, 3}, {3, 3}}},
      {"a level line", {{0, 5}, {8, 5}}},
      {"the widest floats", {{-FLT_MAX, -FLT_MAX}, {FLT_MAX, FLT_MAX}}},
  };
  for (const Case& c : cases) {
    Camera camera;
    ASSERT_TRUE(fitCamera(outline(c.points), 1024.0f / 700, camera)) << c.name;
    EXPECT_GT(camera.cameraDistance, 0) << c.name;
    EXPECT_TRUE(std::isfinite(camera.cameraDistance)) << c.name;
  }
}

}  // namespace
