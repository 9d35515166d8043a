// The viewer's callbacks in a real GL context on a private X server, driven directly,
// with the matrices and the drawn primitives read back from GL.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/outline.h"
#include "tests/support/fixtures.h"
#include "tests/support/x_session.h"
#include "viewer/callbacks_gl.h"
#include "viewer/camera/camera_gl.h"
#include "viewer/camera/view_state.h"
#include "viewer/draw/glyph_atlas_gl.h"
#include "viewer/draw/primitives_gl.h"
#include "viewer/frame_gl.h"
#include "viewer/replay/replay_steps.h"
#include "viewer/viewer_state.h"
#include "viewer/window.h"

namespace {

using Matrix = std::array<double, 16>;  // column-major, as GL keeps it

Matrix multiply(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      for (int k = 0; k < 4; ++k) {
        r[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
      }
    }
  }
  return r;
}

Matrix identity() {
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix translation(double x, double y, double z) {
  Matrix m = identity();
  m[12] = x, m[13] = y, m[14] = z;
  return m;
}

Matrix scaling(double f) {
  Matrix m = identity();
  m[0] = m[5] = m[10] = f;
  return m;
}

Matrix turn(double degrees) {
  const double a = degrees * M_PI / 180;
  Matrix m = identity();
  m[0] = std::cos(a), m[1] = std::sin(a), m[4] = -std::sin(a), m[5] = std::cos(a);
  return m;
}

Matrix perspective(double fovy, double aspect, double near, double far) {
  const double f = 1 / std::tan(fovy * M_PI / 360);
  Matrix m{};
  m[0] = f / aspect, m[5] = f, m[10] = (far + near) / (near - far), m[11] = -1;
  m[14] = 2 * far * near / (near - far);
  return m;
}

Matrix current(GLenum which) {
  Matrix m;
  glGetDoublev(which, m.data());
  return m;
}

void expectMatrix(const Matrix& got, const Matrix& want, double tolerance, const char* what) {
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(got[i], want[i], tolerance * (1 + std::fabs(want[i]))) << what << " [" << i << "]";
  }
}

// One window and context per test process (GLUT initialises once); every test starts
// from the typical run's outline, the camera placed and the window reshaped.
class ViewerGl : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new XServer;
    if (server_->display() == nullptr) {
      return;
    }
    setenv("DISPLAY", server_->name().c_str(), 1);
    char name[] = "viewer_gl_tests";
    char* argv[] = {name, nullptr};
    openWindow(1, argv);
  }
  // No teardown: GLUT keeps its connection until the process exits, and the server,
  // a child of the test, ends with the process.

  void SetUp() override {
    ASSERT_NE(server_->display(), nullptr);
    resetState();
    resetViewerState();
    addSegment(Segment({0, 0}, {4, 0}), BLACK);
    addSegment(Segment({4, 4}, {0, 4}), BLACK);
    placeView();
    reshape(1024, 700);
    start_ = current(GL_PROJECTION_MATRIX);
  }

  // The projection a drag step should leave: op about the camera point (2, 2, 4).
  Matrix about(const Matrix& before, const Matrix& op) {
    return multiply(multiply(multiply(before, translation(2, 2, 4)), op), translation(-2, -2, -4));
  }

  static XServer* server_;
  Matrix start_;
};

XServer* ViewerGl::server_ = nullptr;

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

// A primitive as GL's feedback reports it: its kind and its first vertex's colour.
struct Drawn {
  GLfloat token;
  GLfloat r, g, b;
};

std::vector<Drawn> drawnByDisplay() {
  std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
  glRenderMode(GL_FEEDBACK);
  display();
  const GLint size = glRenderMode(GL_RENDER);
  std::vector<Drawn> drawn;
  constexpr int VERTEX = 7;  // x, y, z, r, g, b, a
  for (GLint i = 0; i < size;) {
    const GLfloat token = buffer[i];
    const int vertices = token == GL_POINT_TOKEN ? 1 : 2;
    drawn.push_back({token == GL_LINE_RESET_TOKEN ? GL_LINE_TOKEN : token, buffer[i + 4],
                     buffer[i + 5], buffer[i + 6]});
    i += 1 + vertices * VERTEX;
  }
  return drawn;
}

TEST_F(ViewerGl, DisplayDrawsCirclesLinesSegmentsPointsInTheirColours) {
  resetState();
  Circle circle;
  circle.radius = 0.5f;
  circle.colour = RED;
  scene.circles.push_back(circle);
  Line line;
  line.direction = Point(0.001f, 0.002f);
  line.colour = GREEN;
  scene.lines.push_back(line);
  Segment blue({-0.2f, -0.2f}, {0.2f, 0.1f});
  blue.colour = BLUE;
  scene.segments.push_back(blue);
  Segment noColour({0.1f, -0.3f}, {0.3f, 0.3f});
  noColour.colour = 10;  // no colour of its own: the previous one stays
  scene.segments.push_back(noColour);
  Point point(0.1f, 0.1f);
  point.colour = MAGENTA;
  scene.points.push_back(point);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  const std::vector<Drawn> drawn = drawnByDisplay();
  std::vector<Drawn> want(100, {GL_LINE_TOKEN, 1, 0, 0});  // the circle's closed loop
  want.push_back({GL_LINE_TOKEN, 0, 1, 0});
  for (int i = 0; i < 2; ++i) {  // each segment: its line, then its two end dots
    want.push_back({GL_LINE_TOKEN, 0, 0, 1});
    want.push_back({GL_POINT_TOKEN, 0, 0, 1});
    want.push_back({GL_POINT_TOKEN, 0, 0, 1});
  }
  want.push_back({GL_POINT_TOKEN, 1, 0, 1});
  ASSERT_EQ(drawn.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(drawn[i].token, want[i].token) << i;
    EXPECT_EQ(drawn[i].r, want[i].r) << i;
    EXPECT_EQ(drawn[i].g, want[i].g) << i;
    EXPECT_EQ(drawn[i].b, want[i].b) << i;
  }
  GLfloat pointSize;
  glGetFloatv(GL_POINT_SIZE, &pointSize);
  EXPECT_EQ(pointSize, 4);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  expectMatrix(current(GL_MODELVIEW_MATRIX), identity(), 0, "display restores the matrix");
}

// Window coordinates of what draw() sends, as GL's feedback reports them, with both
// matrices the identity in the 1024 x 700 viewport.
std::vector<GLfloat> feedbackOf(void (*draw)()) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  std::vector<GLfloat> buffer(1 << 12);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  buffer.resize(static_cast<std::size_t>(glRenderMode(GL_RENDER)));
  return buffer;
}

TEST_F(ViewerGl, LineIsDrawnBetweenThePointPlusAndMinusAHundredDirections) {
  glPointSize(7);
  const std::vector<GLfloat> drawn = feedbackOf([] {
    Line line;
    line.point = Point(0.1f, 0.2f, 0);
    line.direction = Point(0.001f, 0.002f, 0.003f);
    drawLine(line);
  });
  // (0.2, 0.4, 0.3) and (0, 0, -0.3) in the viewport: x (1 + x) * 512, y (1 + y) * 350,
  // depth (1 + z) / 2.
  const std::vector<GLfloat> want = {GL_LINE_RESET_TOKEN, 614.4f, 490, 0.65f, 512, 350, 0.35f};
  ASSERT_EQ(drawn.size(), want.size());
  for (std::size_t i = 1; i < want.size(); ++i) {
    EXPECT_NEAR(drawn[i], want[i], 1e-3) << i;
  }
  GLfloat pointSize;
  glGetFloatv(GL_POINT_SIZE, &pointSize);
  EXPECT_EQ(pointSize, 7) << "a line leaves the point size alone";
}

// The pixels of the dots a segment of zero length leaves at the middle of the viewport.
int dotPixels() {
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  drawSegment(Segment({0, 0}, {0, 0}));
  glFinish();
  std::vector<GLubyte> rgb(3 * 16 * 16);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(512 - 8, 350 - 8, 16, 16, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  int black = 0;
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    black += rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0;
  }
  return black;
}

TEST_F(ViewerGl, EverySegmentSetsTheFourPixelDotsItself) {
  for (int round = 0; round < 2; ++round) {
    glPointSize(1);
    EXPECT_EQ(dotPixels(), 16) << "round " << round << ": a 4 x 4 dot";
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

// What a frame leaves behind that the next frame or drag step reads.
struct After {
  Matrix projection, modelView;
  GLint mode;
  GLfloat colour[4], pointSize, lineWidth, clearColour[4];
  GLboolean scissor, blend, pointSmooth, texture, alphaTest;
  GLint boundTexture;
};

After frameThenDragStep() {
  display();
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 300, 200);
  motion(340, 230);
  mouse(GLUT_LEFT_BUTTON, GLUT_UP, 340, 230);
  After a;
  a.projection = current(GL_PROJECTION_MATRIX);
  a.modelView = current(GL_MODELVIEW_MATRIX);
  glGetIntegerv(GL_MATRIX_MODE, &a.mode);
  glGetFloatv(GL_CURRENT_COLOR, a.colour);
  glGetFloatv(GL_POINT_SIZE, &a.pointSize);
  glGetFloatv(GL_LINE_WIDTH, &a.lineWidth);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, a.clearColour);
  a.scissor = glIsEnabled(GL_SCISSOR_TEST);
  a.blend = glIsEnabled(GL_BLEND);
  a.pointSmooth = glIsEnabled(GL_POINT_SMOOTH);
  a.texture = glIsEnabled(GL_TEXTURE_2D);
  a.alphaTest = glIsEnabled(GL_ALPHA_TEST);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &a.boundTexture);
  return a;
}

// Every part of what a frame leaves behind is exactly as it was.
void expectSameState(const After& got, const After& want) {
  expectMatrix(got.projection, want.projection, 0, "projection");
  expectMatrix(got.modelView, want.modelView, 0, "model-view");
  EXPECT_EQ(got.mode, want.mode);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got.colour[i], want.colour[i]) << "colour " << i;
    EXPECT_EQ(got.clearColour[i], want.clearColour[i]) << "clear colour " << i;
  }
  EXPECT_EQ(got.pointSize, want.pointSize);
  EXPECT_EQ(got.lineWidth, want.lineWidth);
  EXPECT_EQ(got.scissor, want.scissor);
  EXPECT_EQ(got.blend, want.blend);
  EXPECT_EQ(got.pointSmooth, want.pointSmooth);
  EXPECT_EQ(got.texture, want.texture);
  EXPECT_EQ(got.alphaTest, want.alphaTest);
  EXPECT_EQ(got.boundTexture, want.boundTexture);
}

// An overlay that leaked a matrix or a state would move the next drag step or change
// the next default frame.
TEST_F(ViewerGl, OverlaysLeaveMatricesAndStateForTheNextDragStepAsTheyFoundThem) {
  loadTable({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  orderVertices();  // the labels read the ordering's record
  addSegment(Segment({0, 0}, {4, 4}), YELLOW);
  const After off = frameThenDragStep();
  viewerState.overlays.help = viewerState.overlays.labels = viewerState.overlays.highContrast =
      true;
  reshape(1024, 700);
  const After on = frameThenDragStep();
  expectSameState(on, off);
}

// Labels crowded round one pixel go further out, each drawn with a leader line in the
// window's own pixels; that projection is given back too.
TEST_F(ViewerGl, LabelLeadersLeaveMatricesAndStateAsTheyFoundThem) {
  std::vector<Point> points = {{4, 4}};
  for (int k = 0; k < 16; ++k) {
    points.push_back({k * 0.0001f, (k % 4) * 0.0001f});
  }
  loadTable(points);
  orderVertices();
  addSegment(Segment({0, 0}, {4, 4}), YELLOW);
  const After off = frameThenDragStep();
  viewerState.overlays.labels = true;
  reshape(1024, 700);
  const After on = frameThenDragStep();
  expectSameState(on, off);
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

// Every step of the replay, the passes' wide orange diagonal and big dots among them,
// leaves the next drag step and the next default frame what they would be without it.
TEST_F(ViewerGl, ReplayStepsLeaveMatricesAndStateForTheNextDragStepAsTheyFoundThem) {
  loadTable({{0, 0}, {6, 0}, {3, 1}, {6, 6}, {3, 5}, {0, 6}});
  orderVertices();
  addOutline();
  std::FILE* trace = std::fopen("/dev/null", "w");
  clipEars(trace);
  std::fclose(trace);
  const After off = frameThenDragStep();
  // Every step, with each vertex selected in turn as well (its verdict drawn).
  for (int step = 0; step < stepCount(triangulationRecord); ++step) {
    for (int selected = -1; selected < 6; ++selected) {
      SCOPED_TRACE(testing::Message() << "step " << step + 1 << ", vertex " << selected);
      viewerState.replay = ReplayState{true, step, selected};
      reshape(1024, 700);
      frameThenDragStep();
      viewerState.replay.active = false;
      reshape(1024, 700);
      const After on = frameThenDragStep();
      expectSameState(on, off);
    }
  }
  viewerState.replay = ReplayState{true, FIRST_PASS_STEP};
  reshape(1024, 700);
  const After during = frameThenDragStep();
  viewerState.replay = ReplayState{};
  expectMatrix(during.projection, off.projection, 0, "a drag step during the replay");
  EXPECT_EQ(during.lineWidth, off.lineWidth) << "the wide diagonal's width is given back";
  EXPECT_EQ(during.pointSize, off.pointSize) << "the big dots' size is given back";
}

// The window's back buffer as RGB bytes.
std::vector<unsigned char> backBuffer() {
  std::vector<unsigned char> pixels(1024 * 700 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, 1024, 700, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The batch draws every pixel glutBitmapString draws, in both label fonts: strings over
// one another in turn, on the window's edges and past them, every printable character;
// and leaves the colour and every state it set as it found them.
TEST_F(ViewerGl, TextBatchDrawsWhatBitmapStringsDraw) {
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) {
    printable += c;
  }
  const std::string label = "97 (100.)", number = "42";
  const Rgb blue{0.05f, 0.15f, 0.55f}, pale{0.9f, 0.9f, 0.8f}, red{0.7f, 0.1f, 0.1f};
  const std::vector<BatchText> texts = {
      {300, 300, pale, &label}, {301, 300, pale, &label},    {300, 301, pale, &label},
      {300, 300, blue, &label}, {304, 296, red, &number},    {-5, 10, blue, &label},
      {1018, 695, red, &label}, {10, 500, blue, &printable}, {500, -3, pale, &printable},
  };
  for (void* font : {GLUT_BITMAP_HELVETICA_12, GLUT_BITMAP_HELVETICA_18}) {
    glClearColor(0.9f, 0.9f, 0.8f, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawTextsOneByOne(font, texts);
    const std::vector<unsigned char> want = backBuffer();

    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.25f, 0.5f, 0.75f);
    GLint modeBefore;
    glGetIntegerv(GL_MATRIX_MODE, &modeBefore);
    const Matrix projectionBefore = current(GL_PROJECTION_MATRIX);
    drawTextBatch(font, texts);
    const std::vector<unsigned char> got = backBuffer();
    std::size_t differing = 0, set = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
      differing += got[k] != want[k];
      set += want[k] != want[k % 3];  // unlike the background's channel
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(set, 1000u) << "the strings should show";

    GLfloat colourAfter[4];
    glGetFloatv(GL_CURRENT_COLOR, colourAfter);
    EXPECT_EQ(colourAfter[0], 0.25f);
    EXPECT_EQ(colourAfter[1], 0.5f);
    EXPECT_EQ(colourAfter[2], 0.75f);
    GLint modeAfter;
    glGetIntegerv(GL_MATRIX_MODE, &modeAfter);
    EXPECT_EQ(modeAfter, modeBefore);
    expectMatrix(current(GL_PROJECTION_MATRIX), projectionBefore, 0, "projection");
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  }
}

// A first batch in feedback mode, where nothing is rasterised, gives the bitmaps'
// tokens and leaves no blank atlas behind for the frames after it.
TEST_F(ViewerGl, TextBatchInFeedbackModeLeavesTheAtlasWhole) {
  const std::string text = "5 (6.)";
  const std::vector<BatchText> texts = {{200, 200, Rgb{0, 0, 0}, &text}};
  void* const font = GLUT_BITMAP_TIMES_ROMAN_24;  // no other test draws it
  std::vector<GLfloat> buffer(4096);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  drawTextBatch(font, texts);
  const GLint size = glRenderMode(GL_RENDER);
  int bitmaps = 0;
  for (GLint i = 0; i < size; i += buffer[i] == GL_BITMAP_TOKEN ? 3 : 1) {
    bitmaps += buffer[i] == GL_BITMAP_TOKEN;
  }
  EXPECT_EQ(bitmaps, static_cast<int>(text.size()));

  glClearColor(1, 1, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  drawTextsOneByOne(font, texts);
  const std::vector<unsigned char> want = backBuffer();
  glClear(GL_COLOR_BUFFER_BIT);
  drawTextBatch(font, texts);
  EXPECT_EQ(backBuffer(), want);
}

// The points a frame draws (GL_POINTS), in window pixels with y downwards as the mouse
// counts them (row y is GL's row 699 - y).
std::vector<std::array<double, 2>> pointsDrawn() {
  std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  display();
  const GLint size = glRenderMode(GL_RENDER);
  std::vector<std::array<double, 2>> points;
  for (GLint i = 0; i < size;) {
    const GLfloat token = buffer[i];
    if (token == GL_POINT_TOKEN) {
      points.push_back({buffer[i + 1], 699 - buffer[i + 2]});
      i += 3;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      i += 5;
    } else if (token == GL_POLYGON_TOKEN) {
      i += 2 + 2 * static_cast<GLint>(buffer[i + 1]);
    } else {
      i += 1;  // a pass-through or bitmap token and its value
    }
  }
  return points;
}

// The page's edit mode finds a vertex under the mouse, and puts a new one there,
// through the picture as drawn: every typed point lies where a frame draws its dot,
// in the picture and on a replay step (whose picture is squashed below its caption),
// and the plane point under that pixel is the point again, within a pixel.
TEST_F(ViewerGl, PlanePointsLieWhereTheFrameDrawsThem) {
  const std::vector<Point> typed = {{0, 0}, {6, 0}, {3, 1}, {6, 6}, {3, 5}, {0, 6}};
  loadTable(typed);
  orderVertices();
  addOutline();
  std::FILE* trace = std::fopen("/dev/null", "w");
  clipEars(trace);
  std::fclose(trace);
  resetView();
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "the replay's first step" : "the picture");
    viewerState.replay = ReplayState{replay, 0};
    const std::vector<std::array<double, 2>> drawn = pointsDrawn();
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
