// The replay's drawing in a real GL context: every step leaves the next drag step and
// the next default frame what they would be without it.
#include <gtest/gtest.h>

#include <cstdio>

#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/outline.h"
#include "tests/support/window/gl_fixture.h"
#include "viewer/replay/replay_steps.h"

namespace {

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

}  // namespace
