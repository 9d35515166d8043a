// The replay's drawing in a real GL context: every step leaves the next drag step and
// the next default frame what they would be without it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/outline.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "tests/support/window/gl_fixture.h"
#include "viewer/replay/caption_font_gl.h"
#include "viewer/replay/step_contents.h"

namespace {

// Every step of the replay, the passes' wide orange diagonal and big dots among them,
// leaves the next drag step and the next default frame what they would be without it.
TEST_F(ViewerGl, ReplayStepsLeaveMatricesAndStateForTheNextDragStepAsTheyFoundThem) {
  triangulate({{0, 0}, {6, 0}, {3, 1}, {6, 6}, {3, 5}, {0, 6}});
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

// In the replay's first view no vertex lies under the caption's panel, however tall the
// caption grows: every step of the examples, the cut's neighbour with its two verdicts
// selected, in both fonts, at the window's size and at 640 x 480.
TEST_F(ViewerGl, NoVertexIsDrawnUnderTheCaptionsPanel) {
  for (const char* file : {"cut-before.txt", "pentagon.txt", "star.txt"}) {
    runOn(example(file));
    placeView();
    const int steps = stepCount(triangulationRecord);
    for (const std::array<int, 2> size : {std::array<int, 2>{1024, 700}, {640, 480}}) {
      for (const bool large : {false, true}) {
        for (int step = 0; step < steps; ++step) {
          for (const int selected : {-1, 1, 3}) {
            SCOPED_TRACE(testing::Message()
                         << file << ", " << size[0] << " x " << size[1] << (large ? ", k" : "")
                         << ", step " << step + 1 << ", vertex " << selected);
            viewerState.overlays.highContrast = large;
            viewerState.replay = ReplayState{true, step, selected};
            reshape(size[0], size[1]);
            const std::vector<std::array<double, 2>> points = pointsDrawn();
            ASSERT_FALSE(points.empty());
            const CaptionFont& font = replayCaptionFont(large);
            const std::vector<std::string>& lines = replayView(viewerState).caption(size[0], font);
            int longest = 0;
            for (const std::string& line : lines) {
              longest = std::max(longest, font.width(line));
            }
            const PixelRect r =
                captionLayout(static_cast<int>(lines.size()), longest, size[1], font).panel;
            for (const auto& p : points) {
              EXPECT_FALSE(p[0] >= r.x && p[0] < r.x + r.width && p[1] >= r.y &&
                           p[1] < r.y + r.height)
                  << "a point at " << p[0] << ", " << p[1] << " under the panel " << r.x << ", "
                  << r.y << ", " << r.width << " x " << r.height;
            }
          }
        }
      }
    }
  }
  viewerState = ViewerState();
  resetViewerState();
}

}  // namespace
