// The drawing primitives and the text batches in a real GL context, read back through
// GL's feedback and the back buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "polygon/ordering.h"
#include "tests/support/window/gl_fixture.h"
#include "viewer/draw/glyph_atlas_gl.h"
#include "viewer/draw/label_patches_gl.h"
#include "viewer/frame/primitives_gl.h"

namespace {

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

// Labels on their patches draw what the patches' batch and then every text's bitmaps
// draw: labels placed round a crowd of points in both fonts and two colours, each
// frame's texture of labels made afresh and then kept; patches that meet, and a text
// past its patch, which cannot be one quad each; and every state given back.
TEST_F(ViewerGl, LabelBatchDrawsWhatPatchesAndBitmapsDraw) {
  const Rgb halo{0.9f, 0.9f, 0.8f}, blue{0.05f, 0.15f, 0.55f}, brown{0.45f, 0.2f, 0};
  std::vector<LabelAnchor> anchors;
  for (int k = 0; k < 60; ++k) {
    anchors.push_back(
        {Point(k, 0), 300 + (k % 8) * 9, 300 + (k / 8) * 7, LABEL_OFFSET, labelText(k, k + 1)});
  }
  anchors.push_back({Point(-1, 0), 1020, 696, LABEL_OFFSET, "97 (100.)"});  // past the edge
  const std::string wide = "(Wg)", tall = "5";
  for (bool large : {false, true}) {
    const std::vector<PlacedLabel> placed = placeLabels(anchors, 1024, 700, labelFont(large));
    std::vector<PixelRect> patches;
    std::vector<BatchText> texts;
    for (std::size_t k = 0; k < placed.size(); ++k) {
      patches.push_back(placed[k].patch);
      texts.push_back({placed[k].x, placed[k].y, k % 3 == 0 ? brown : blue, &placed[k].text});
    }
    ASSERT_GT(placed.size(), 40u);
    const std::vector<PixelRect> meeting = {{100, 100, 30, 14}, {120, 104, 30, 14}};
    const std::vector<BatchText> onMeeting = {{101, 103, blue, &tall}, {121, 107, brown, &tall}};
    const std::vector<PixelRect> narrow = {{600, 100, 6, 6}};
    const std::vector<BatchText> past = {{600, 101, blue, &wide}};
    const std::vector<std::pair<const std::vector<PixelRect>*, const std::vector<BatchText>*>>
        cases = {{&patches, &texts}, {&patches, &texts}, {&meeting, &onMeeting}, {&narrow, &past}};
    void* const font = labelGlutFont(large);
    for (std::size_t c = 0; c < cases.size(); ++c) {
      glClearColor(0.2f, 0.6f, 0.3f, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      drawRectBatch(*cases[c].first, halo);
      drawTextsOneByOne(font, *cases[c].second);
      const std::vector<unsigned char> want = backBuffer();

      glClear(GL_COLOR_BUFFER_BIT);
      glColor3f(0.25f, 0.5f, 0.75f);
      const Matrix projectionBefore = current(GL_PROJECTION_MATRIX);
      GLint modeBefore;
      glGetIntegerv(GL_MATRIX_MODE, &modeBefore);
      drawLabelBatch(font, *cases[c].first, *cases[c].second, halo);
      const std::vector<unsigned char> got = backBuffer();
      std::size_t differing = 0;
      for (std::size_t k = 0; k < want.size(); ++k) {
        differing += got[k] != want[k];
      }
      EXPECT_EQ(differing, 0u) << "large " << large << ", case " << c;

      GLfloat colourAfter[4];
      glGetFloatv(GL_CURRENT_COLOR, colourAfter);
      EXPECT_EQ(colourAfter[0], 0.25f);
      EXPECT_EQ(colourAfter[2], 0.75f);
      GLint matrixMode, texture, framebuffer;
      glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
      EXPECT_EQ(matrixMode, modeBefore);
      EXPECT_EQ(texture, 0);
      EXPECT_EQ(framebuffer, 0);
      expectMatrix(current(GL_PROJECTION_MATRIX), projectionBefore, 0, "projection");
      EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
      EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    }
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

}  // namespace
