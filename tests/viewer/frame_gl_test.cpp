// The frame in a real GL context: what display draws, in order and in its colours, and
// that the overlays leave the matrices and every state as they found them.
#include <gtest/gtest.h>

#include <vector>

#include "polygon/ordering.h"
#include "tests/support/console_run.h"
#include "tests/support/window/gl_fixture.h"
#include "viewer/frame/draw_frame_gl.h"

namespace {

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

// A batch that colours each of its groups sets no colour of its own, even with no group
// (the replay's first steps, before any cut): the colour in force stays.
TEST_F(ViewerGl, AnEmptyBatchOfColouredGroupsLeavesTheColourInForce) {
  Frame frame;
  FrameStyle style;
  style.colour = {0, 0, 0};
  beginItem(frame, FrameShape::TRIANGLES, FrameSpace::PLANE, style).perGroup = true;
  glColor3f(0.25f, 0.5f, 0.75f);
  drawItems(frame, 0, frame.items.size());
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 0.25f);
  EXPECT_EQ(colour[1], 0.5f);
  EXPECT_EQ(colour[2], 0.75f);
}

// A new polygon on the page starts afresh, but a picture asked for just before (a button
// pressed, then a run) is still taken, of the new polygon, whether PNG or SVG.
TEST_F(ViewerGl, ANewPolygonKeepsAPictureAskedForAndNothingElse) {
  runOn("3\n0 0\n4 0\n0 4\n");
  viewerState.overlays.labels = true;
  viewerState.replay.active = true;
  viewerState.pictureRequested = viewerState.svgRequested = true;
  showNewPolygon(false);
  EXPECT_TRUE(viewerState.pictureRequested);
  EXPECT_TRUE(viewerState.svgRequested);
  EXPECT_FALSE(viewerState.overlays.labels);
  EXPECT_FALSE(viewerState.replay.active);
}

}  // namespace
