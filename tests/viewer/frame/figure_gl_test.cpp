// The figure's windowless inputs against what the window has in a real GL context: the
// matrices GL holds, gluProject's points, freeglut's font widths; and s's SVG against
// the one the handout makes without a window.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/console_run.h"
#include "tests/support/window/gl_fixture.h"
#include "viewer/camera/view_matrices.h"
#include "viewer/draw/label_patches_gl.h"
#include "viewer/frame/draw_frame_gl.h"
#include "viewer/frame/figure_svg.h"
#include "viewer/frame/frame_build.h"
#include "viewer/replay/caption_font_gl.h"
#include "viewer/svg_save_gl.h"
#include "viewer/text/font_metrics.h"
#include "viewer/viewer_state.h"

namespace {

// Compares with no tolerance: the matrices computed without a window must equal GL's to the last
// bit, not just nearly.
void expectSame(const ViewMatrices& got, const ViewMatrices& want, const char* what) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got.viewport[i], want.viewport[i]) << what << " viewport " << i;
  }
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(got.modelView[i], want.modelView[i]) << what << " model-view " << i;
    EXPECT_EQ(got.projection[i], want.projection[i]) << what << " projection " << i;
  }
}

TEST_F(ViewerGl, WindowlessMatricesAreTheOnesGlHoldsAndProjectAsGlu) {
  // shownMatrices reads the view in force, so this comparison comes before fitView changes it.
  expectSame(firstViewMatrices(scene.minCorner, scene.maxCorner, 1024, 700), shownMatrices(0),
             "first view");
  fitView();
  expectSame(fittedViewMatrices(scene, 1024, 700), shownMatrices(0), "fitted");
  // Far from the origin, where the clip planes move.
  resetState();
  // The two segments span x from 3000 to 3400 and y from 2000 to 2300. resetView has to follow
  // them, since the window's view must be set from the new corners before it is compared with one
  // computed from them.
  addSegment(Segment({3000, 2000}, {3400, 2000}), BLACK);
  addSegment(Segment({3400, 2300}, {3000, 2300}), BLACK);
  resetView();
  expectSame(firstViewMatrices(scene.minCorner, scene.maxCorner, 1024, 700), shownMatrices(0),
             "far");
  const ViewMatrices gl = shownMatrices(120);
  // Squashing is applied to the first view's matrices as a separate step, with the same 120 that
  // shownMatrices was given.
  const ViewMatrices windowless =
      squashedMatrices(firstViewMatrices(scene.minCorner, scene.maxCorner, 1024, 700), 120);
  expectSame(windowless, gl, "squashed");
  // Two opposite corners of the scene and a point inside it, whose fractions .5 and .25 are exact
  // in float.
  for (const Point& p : {Point(3000, 2000), Point(3400, 2300), Point(3123.5f, 2222.25f)}) {
    double x, y, z, wantX, wantY, wantZ;
    // Must succeed before x, y and z are read, as they start uninitialised. Each side projects
    // with its own matrices, so equal results cover both the matrices and the arithmetic.
    ASSERT_TRUE(projectPoint(windowless, p.x, p.y, p.z, x, y, z));
    ASSERT_EQ(
        gluProject(p.x, p.y, p.z, gl.modelView, gl.projection, gl.viewport, &wantX, &wantY, &wantZ),
        GL_TRUE);
    EXPECT_EQ(x, wantX);
    EXPECT_EQ(y, wantY);
    EXPECT_EQ(z, wantZ);
  }
}

TEST_F(ViewerGl, WindowlessFontWidthsAreFreeglutsOwn) {
  std::string all;
  // The printable ASCII characters, 32 to 126. Each is measured alone, so a failure names the
  // character, and is also gathered into one string for the caption fonts below.
  for (int c = 32; c < 127; ++c) {
    const std::string one(1, static_cast<char>(c));
    all += one;
    EXPECT_EQ(sansTextWidth(12, one), labelFont(false).width(one)) << one;
    EXPECT_EQ(sansTextWidth(18, one), labelFont(true).width(one)) << one;
  }
  EXPECT_EQ(windowlessFonts().largeCaption.width(all), replayCaptionFont(true).width(all));
  EXPECT_EQ(windowlessFonts().caption.width(all), replayCaptionFont(false).width(all));
}

// What s writes in the window is what the handout writes without one, for the same view.
TEST_F(ViewerGl, SvgOfTheWindowIsTheWindowlessOne) {
  runOn("7\n5 4\n7 0\n0 5\n1 6\n7 5\n0 9\n8 5\n");  // examples/cut-before.txt
  // Comes after runOn because the view is fitted to the scene that the run has just filled.
  resetView();
  struct Case {
    const char* what;
    bool replay, labels, highContrast, help;
    // A selected of -1 means that nothing is selected; 0 is a real choice.
    int step, selected;
  };
  const Case cases[] = {
      {"the picture", false, false, false, false, 0, -1},
      {"labels and help", false, true, false, true, 0, -1},
      {"high contrast", false, false, true, false, 0, -1},
      {"a pass with a selection", true, false, false, false, 3, 0},
      {"the finished step in high contrast with labels", true, true, true, false, 7, -1},
  };
  for (const Case& c : cases) {
    // viewerState is global, so without this a switch set by one case would carry over into the
    // next.
    resetViewerState();
    viewerState.replay.active = c.replay;
    viewerState.replay.step = c.step;
    viewerState.replay.selected = c.selected;
    viewerState.overlays.labels = c.labels;
    viewerState.overlays.highContrast = c.highContrast;
    viewerState.overlays.help = c.help;
    Frame frame;
    FrameView view = windowView();
    // This side takes its view and fonts from the window and the other computes both, while the
    // scene and the state are shared. A difference between the two texts therefore points to the
    // view, the fonts or the way the figure is built.
    buildFrame(frame, viewerState, view, windowFonts());
    const std::string window = frameSvg(frame);
    const std::string windowless = figureSvg(
        stateFigure(viewerState, firstViewMatrices(scene.minCorner, scene.maxCorner, 1024, 700),
                    windowlessFonts()));
    EXPECT_EQ(window, windowless) << c.what;
    // Two empty or nearly empty drawings would also be equal, so the length shows that something
    // was drawn.
    EXPECT_GT(window.size(), 1000u) << c.what;
  }
}

}  // namespace
