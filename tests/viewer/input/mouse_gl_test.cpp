// The mouse callbacks in a real GL context: what each drag does to the matrices, and
// the moves that do nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/window/gl_fixture.h"

namespace {

TEST_F(ViewerGl, MiddleDragTurnsAboutTheCameraPoint) {
  mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 500, 300);
  motion(600, 300);
  // 100 px over 1025 of a half turn: 17.5609756 degrees, clockwise for a drag to the right.
  expectMatrix(current(GL_PROJECTION_MATRIX), about(start_, turn(-17.5609756)), 1e-5, "right");
  const Matrix afterRight = current(GL_PROJECTION_MATRIX);
  motion(500, 300);
  expectMatrix(current(GL_PROJECTION_MATRIX), about(afterRight, turn(17.5609756)), 1e-5,
               "back left");
  EXPECT_EQ(viewState.lastX, 500);
}

TEST_F(ViewerGl, RightDragOf2100PixelsScalesByE) {
  mouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 500, 0);
  for (int y = 100; y <= 2100; y += 100) {
    motion(500, y);
  }
  expectMatrix(current(GL_PROJECTION_MATRIX), about(start_, scaling(2.718281828)), 1e-5, "zoom");
}

TEST_F(ViewerGl, LeftDragKeepsThePressPointUnderTheCursor) {
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 300, 200);
  const Point press = viewState.pressPoint;
  for (int step = 1; step <= 5; ++step) {
    const int x = 300 + 37 * step, y = 200 + 21 * step;
    motion(x, y);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Matrix mv = current(GL_MODELVIEW_MATRIX), pr = current(GL_PROJECTION_MATRIX);
    double ox, oy, oz;
    gluUnProject(x, viewport[3] - y - 1, 0, mv.data(), pr.data(), viewport, &ox, &oy, &oz);
    EXPECT_NEAR(ox, press.x, 1e-4) << "step " << step;
    EXPECT_NEAR(oy, press.y, 1e-4) << "step " << step;
    EXPECT_NEAR(oz, press.z, 1e-4) << "step " << step;
  }
  EXPECT_EQ(viewState.pressPoint.x, press.x) << "the press point stays during the drag";
}

TEST_F(ViewerGl, MovesThatDoNothing) {
  struct Case {
    const char* name;
    void (*before)();
    int x, y;
    bool flagsClear;
  };
  const Case cases[] = {
      {"no button held", [] {}, 700, 400, true},
      {"cursor where it was", [] { mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10); }, 10, 10, false},
      {"release of middle ends the left drag too",
       [] {
         mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10);
         mouse(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 10, 10);
         mouse(GLUT_MIDDLE_BUTTON, GLUT_UP, 10, 10);
       },
       300, 300, true},
      {"another button (wheel) sets no flag", [] { mouse(3, GLUT_DOWN, 20, 20); }, 300, 300, true},
  };
  for (const Case& c : cases) {
    reshape(1024, 700);
    viewState.leftDown = viewState.middleDown = viewState.rightDown = false;
    c.before();
    const int lastX = viewState.lastX, lastY = viewState.lastY;
    motion(c.x, c.y);
    expectMatrix(current(GL_PROJECTION_MATRIX), start_, 0, c.name);
    EXPECT_EQ(viewState.lastX, lastX) << c.name;
    EXPECT_EQ(viewState.lastY, lastY) << c.name;
    if (c.flagsClear) {
      EXPECT_FALSE(viewState.leftDown || viewState.middleDown || viewState.rightDown) << c.name;
    }
  }
}

TEST_F(ViewerGl, PressWithASingularMatrixKeepsTheLastPosition) {
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 300, 200);
  const Point good = viewState.pressPoint;
  const Matrix zero{};
  glLoadMatrixd(zero.data());
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 600, 500);
  EXPECT_EQ(viewState.pressPoint.x, good.x);
  EXPECT_EQ(viewState.pressPoint.y, good.y);
  EXPECT_EQ(viewState.pressPoint.z, good.z);
  motion(650, 550);  // must neither crash nor produce NaN in the matrix
  for (double v : current(GL_PROJECTION_MATRIX)) {
    EXPECT_FALSE(std::isnan(v));
  }
}

// The program draws after every input callback anyway (viewer/window.cpp); here a
// counting display and no idle callback show the callback's own request, which has
// freeglut draw at once.
int frames = 0;

TEST_F(ViewerGl, ButtonReleaseRequestsARedraw) {
  glutDisplayFunc([] { ++frames; });
  glutIdleFunc(nullptr);
  for (int i = 0; i < 20; ++i) {
    glutMainLoopEvent();  // whatever the window system still had for the window
  }
  frames = 0;
  glutMainLoopEvent();
  ASSERT_EQ(frames, 0) << "nothing else asks for a frame";
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10);
  glutMainLoopEvent();
  EXPECT_EQ(frames, 1) << "a press asks for one";
  mouse(GLUT_LEFT_BUTTON, GLUT_UP, 10, 10);
  glutMainLoopEvent();
  EXPECT_EQ(frames, 2) << "and so does a release";
  glutMainLoopEvent();
  EXPECT_EQ(frames, 2);
}

}  // namespace
