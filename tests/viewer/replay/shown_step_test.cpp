#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "tests/support/console_run.h"
#include "viewer/replay/shown_step.h"

namespace {

// The window keeps the shown step between frames: a stale one would show the wrong
// step or a caption wrapped for another width.
TEST(ShownStep, FollowsTheStepAndTheWindowsWidth) {
  runOn("5\n4 4\n2 1\n0 4\n4 0\n0 0\n");
  struct Case {
    const char* name;
    int step, width;
    std::vector<std::string> firstLines;
  };
  // A 200-pixel window holds (200 - 20) / 9 = 20 characters a line.
  const Case cases[] = {
      {"the first pass", 3, 1024, {"prolaz 1: preskoceni 0, uho 1"}},
      {"the same step, narrower", 3, 200, {"prolaz 1: preskoceni", "0, uho 1"}},
      {"the next pass", 4, 200, {"prolaz 2: uho 1"}},
      {"the next pass, wide again", 4, 1024, {"prolaz 2: uho 1"}},
  };
  ShownStep kept;
  for (const Case& c : cases) {
    EXPECT_EQ(currentStep(kept, triangulationRecord, c.step).pass, c.step - 2) << c.name;
    const std::vector<std::string>& lines =
        currentCaption(kept, triangulationRecord, c.step, c.width);
    ASSERT_GE(lines.size(), c.firstLines.size()) << c.name;
    for (std::size_t k = 0; k < c.firstLines.size(); ++k) {
      EXPECT_EQ(lines[k], c.firstLines[k]) << c.name << ", line " << k;
    }
  }
}

}  // namespace
