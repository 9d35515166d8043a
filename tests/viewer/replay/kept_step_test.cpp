#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "viewer/replay/kept_step.h"

namespace {

// The window keeps the shown step between frames: a stale one would show the wrong
// step or a caption wrapped for another width.
TEST(KeptStep, FollowsTheStepAndTheWindowsWidth) {
  runOn("5\n4 4\n2 1\n0 4\n4 0\n0 0\n");
  struct Case {
    const char* name;
    int step, width;
    std::vector<std::string> firstLines;
  };
  // A 200-pixel window holds (200 - 20) / 9 = 20 characters a line.
  const Case cases[] = {
      {"the first pass", 3, 1024, {"prolaz 1: preskocena temena 0, uho 1"}},
      {"the same step, narrower", 3, 200, {"prolaz 1: preskocena", "temena 0, uho 1"}},
      {"the next pass", 4, 200, {"prolaz 2: uho 1"}},
      {"the next pass, wide again", 4, 1024, {"prolaz 2: uho 1"}},
  };
  KeptStep kept;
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

int wideWidth(const std::string& line) {
  return 18 * static_cast<int>(line.size());
}

// The caption kept for a step follows the labels' switch (a crowded step's line about l)
// and the font it is wrapped in, as high contrast changes it.
TEST(KeptStep, FollowsTheLabelsSwitchAndTheFont) {
  runOn("31\n" + parabola(31));
  const CaptionFont wide{23, 15, 5, wideWidth};
  KeptStep kept;
  const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
    std::string all;
    for (const std::string& line : lines) {
      all += line + " ";
    }
    return all.find(text) != std::string::npos;
  };
  const std::vector<std::string> off = currentCaption(kept, triangulationRecord, 2, 1024);
  EXPECT_TRUE(has(off, LABELS_OFF_LINE));
  const std::vector<std::string> on =
      currentCaption(kept, triangulationRecord, 2, 1024, fixedCaptionFont(), true);
  EXPECT_FALSE(has(on, LABELS_OFF_LINE));
  const std::vector<std::string> large =
      currentCaption(kept, triangulationRecord, 2, 1024, wide, true);
  EXPECT_GT(large.size(), on.size()) << "twice as wide a font wraps more";
  for (const std::string& line : large) {
    EXPECT_LE(wideWidth(line), captionWidth(1024)) << line;
  }
}

// The kept step follows the record: the same step number of another polygon, run into
// the same record (as the page does for each new polygon), is that polygon's step.
TEST(KeptStep, FollowsANewRecordInTheSamePlace) {
  KeptStep kept;
  runOn(PENTAGON_INPUT);
  const std::string pentagon = currentStep(kept, triangulationRecord, 2).caption.back();
  const std::string pentagonLine = currentExplanation(kept, triangulationRecord, 2, 0).line;
  currentCaption(kept, triangulationRecord, 2, 1024);
  runOn(example("square.txt"));
  const ReplayStep fresh = replayStep(triangulationRecord, 2);
  EXPECT_NE(fresh.caption.back(), pentagon) << "the two polygons' steps differ";
  EXPECT_EQ(currentStep(kept, triangulationRecord, 2).caption, fresh.caption);
  EXPECT_EQ(currentExplanation(kept, triangulationRecord, 2, 0).line,
            explainVertex(triangulationRecord, 2, 0).line);
  EXPECT_NE(currentExplanation(kept, triangulationRecord, 2, 0).line, pentagonLine);
  EXPECT_EQ(currentCaption(kept, triangulationRecord, 2, 1024).back(), fresh.caption.back());
}

}  // namespace
