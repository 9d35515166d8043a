// The camera in a real GL context: the matrices it sets, and the plane point under a
// pixel through the picture as it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tests/support/window/gl_fixture.h"
#include "viewer/replay/step_contents.h"

namespace {

TEST_F(ViewerGl, PlaceViewSetsBothMatrices) {
  placeView();
  EXPECT_EQ(viewState.centreX, 2);
  EXPECT_EQ(viewState.centreY, 2);
  EXPECT_EQ(viewState.cameraDistance, 4);
  expectMatrix(current(GL_MODELVIEW_MATRIX), translation(-2, -2, -4), 0, "model-view");
  // Looking down -z from (2, 2, 4) with y up is a plain translation after the perspective.
  expectMatrix(current(GL_PROJECTION_MATRIX),
               multiply(perspective(60, 1, 1, 1000), translation(-2, -2, -4)), 1e-6, "projection");
}

TEST_F(ViewerGl, ReshapeLeavesTheProjectionCurrentAndGuardsHeightZero) {
  reshape(1024, 0);
  GLint mode, viewport[4];
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(mode, GL_PROJECTION);
  EXPECT_EQ(viewport[3], 1);
  EXPECT_EQ(viewport[2], 1024);
  expectMatrix(current(GL_PROJECTION_MATRIX), perspective(60, 1024, 1, 1000), 1e-6, "flat");
  expectMatrix(start_, perspective(60, 1.46285714, 1, 1000), 1e-6, "start");  // 1024 / 700
}

TEST_F(ViewerGl, ResetGivesTheFirstMatricesExactlyAndEndsTheDrags) {
  const Matrix firstModelView = current(GL_MODELVIEW_MATRIX);
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 300, 200);
  motion(350, 260);
  mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 350, 260);
  mouse(GLUT_MIDDLE_BUTTON, GLUT_UP, 350, 260);
  mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 350, 260);
  motion(420, 200);
  mouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 420, 200);
  motion(420, 300);
  fitView();  // a fit moves the camera too
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
  resetView();
  expectMatrix(current(GL_PROJECTION_MATRIX), start_, 0, "projection");
  expectMatrix(current(GL_MODELVIEW_MATRIX), firstModelView, 0, "model-view");
  GLint mode;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_PROJECTION) << "drags act on the projection again";
  EXPECT_FALSE(viewState.leftDown || viewState.middleDown || viewState.rightDown);
  EXPECT_EQ(viewState.cameraDistance, 4);
  motion(200, 200);  // the drag that was on when r came does nothing
  expectMatrix(current(GL_PROJECTION_MATRIX), start_, 0, "after the ended drag");
}

TEST_F(ViewerGl, FitPutsTheOutlinesBoxInTheMiddleOfTheWindow) {
  resetState();
  addSegment(Segment({100, 100}, {104, 100}), BLACK);
  addSegment(Segment({104, 100}, {104, 104}), BLACK);
  placeView();
  reshape(1024, 700);
  fitView();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const Matrix mv = current(GL_MODELVIEW_MATRIX), pr = current(GL_PROJECTION_MATRIX);
  double x0, y0, x1, y1, z;
  gluProject(100, 100, 0, mv.data(), pr.data(), viewport, &x0, &y0, &z);
  gluProject(104, 104, 0, mv.data(), pr.data(), viewport, &x1, &y1, &z);
  EXPECT_NEAR((x0 + x1) / 2, 512, 1e-3);
  EXPECT_NEAR((y0 + y1) / 2, 350, 1e-3);
  EXPECT_NEAR((y1 - y0) / 700, 0.9, 1e-5);
  GLint mode;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_PROJECTION);
}

// The near plane at half a distance below 1, the far plane at twice one from 1000 on,
// in both places that set the projection.
TEST_F(ViewerGl, NearAndFarPlanesFollowTheCameraDistance) {
  struct Case {
    const char* name;
    float size;  // of the square outline from the origin, which is the distance
    double nearPlane, farPlane;
  };
  const Case cases[] = {
      {"a half", 0.5f, 0.25, 1000},
      {"four", 4, 1, 1000},
      {"1200", 1200, 1, 2400},
  };
  for (const Case& c : cases) {
    resetState();
    addSegment(Segment({0, 0}, {c.size, c.size}), BLACK);
    placeView();
    ASSERT_EQ(viewState.cameraDistance, c.size) << c.name;
    const double h = c.size / 2;
    expectMatrix(
        current(GL_PROJECTION_MATRIX),
        multiply(perspective(60, 1, c.nearPlane, c.farPlane), translation(-h, -h, -c.size)), 1e-6,
        c.name);
    reshape(1024, 700);
    expectMatrix(current(GL_PROJECTION_MATRIX),
                 perspective(60, static_cast<float>(1024.0 / 700), c.nearPlane, c.farPlane), 1e-6,
                 c.name);
  }
}

// The page's edit mode finds a vertex under the mouse, and puts a new one there,
// through the picture as drawn: every typed point lies where a frame draws its dot,
// in the picture and on a replay step (whose picture is squashed below its caption),
// and the plane point under that pixel is the point again, within a pixel.
TEST_F(ViewerGl, PlanePointsLieWhereTheFrameDrawsThem) {
  const std::vector<Point> typed = {{0, 0}, {6, 0}, {3, 1}, {6, 6}, {3, 5}, {0, 6}};
  triangulate(typed);
  resetView();
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "the replay's first step" : "the picture");
    viewerState.replay = ReplayState{replay, 0};
    // In window pixels with y downwards, as the mouse counts them (row y is GL's 699 - y).
    std::vector<std::array<double, 2>> drawn = pointsDrawn();
    for (auto& d : drawn) {
      d[1] = 699 - d[1];
    }
    for (const Point& p : typed) {
      double x = 0, y = 0;
      ASSERT_TRUE(windowPointOf(pictureStrip(viewerState), p.x, p.y, x, y));
      double nearest = 1e9;
      for (const auto& d : drawn) {
        nearest = std::min(nearest, std::hypot(d[0] - x, d[1] - y));
      }
      EXPECT_LT(nearest, 0.01) << p.x << "," << p.y << " at " << x << "," << y;
      double px = 0, py = 0, qx = 0, qy = 0;
      ASSERT_TRUE(planePointAt(pictureStrip(viewerState), static_cast<int>(std::lround(x)),
                               static_cast<int>(std::lround(y)), px, py));
      ASSERT_TRUE(planePointAt(pictureStrip(viewerState), static_cast<int>(std::lround(x)) + 1,
                               static_cast<int>(std::lround(y)), qx, qy));
      EXPECT_LT(std::hypot(px - p.x, py - p.y), std::hypot(qx - px, qy - py)) << p.x << "," << p.y;
    }
  }
  viewerState.replay = ReplayState{};
}

}  // namespace
