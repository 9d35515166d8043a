// The replay's steps as the page's table lists them, from the record of a real run.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "viewer/replay/step_contents.h"
#include "viewer/replay/step_rows.h"

namespace {

TEST(StepRows, OneRowPerStepWithTheCutsTypedNumbers) {
  struct Case {
    const char* name;
    std::string input;
    std::string want;
  };
  const Case cases[] = {
      // The pentagon orders as 5. 4. 2. 1. 3.: the first pass passes over 0 and cuts
      // 1 (4.), joining 0 and 2 (5. and 2.); the table then reads 5. 2. 1. 3.
      {"pentagon", PENTAGON_INPUT,
       "1\tupisane tocke\t\t\t\n2\tporedak\t\t\t\n3\tobris i prvi test uha\t\t\t\n"
       "4\tprolaz 1\t0\t1 (4.)\t0-2 (5.-2.)\n5\tprolaz 2\t\t1 (2.)\t0-2 (5.-1.)\n"
       "6\tgotovo\t\t\t\n"},
      {"collinear: a pass without an ear", "4\n0 0\n1 0\n2 0\n3 0\n",
       "1\tupisane tocke\t\t\t\n2\tporedak\t\t\t\n3\tobris i prvi test uha\t\t\t\n"
       "4\tprolaz 1\t0 1 2 3\tnema uha\t\n5\tgotovo\t\t\t\n"},
      {"count 0", "0\n",
       "1\tupisane tocke\t\t\t\n2\tporedak\t\t\t\n3\tobris i prvi test uha\t\t\t\n"
       "4\tgotovo\t\t\t\n"},
  };
  for (const Case& c : cases) {
    runOn(c.input);
    const std::vector<StepRow> rows = stepTable(triangulationRecord);
    EXPECT_EQ(static_cast<int>(rows.size()), stepCount(triangulationRecord)) << c.name;
    EXPECT_EQ(stepTableText(rows), c.want) << c.name;
  }
}

// Each pass's printed entries are its step's, and its cut and neighbours are the
// step's marks, over a polygon with many passes.
TEST(StepRows, AgreesWithTheReplaysSteps) {
  runOn(parabola(40));
  const std::vector<StepRow> rows = stepTable(triangulationRecord);
  for (int s = FIRST_PASS_STEP; s + 1 < stepCount(triangulationRecord); ++s) {
    const ReplayStep step = replayStep(triangulationRecord, s);
    std::string printed;
    for (int entry : step.passedOver) {
      printed += (printed.empty() ? "" : " ") + std::to_string(entry);
    }
    EXPECT_EQ(rows[s].printed, printed) << s;
    int cut = -1;
    for (std::size_t i = 0; i < step.vertices.size(); ++i) {
      if (step.vertices[i].mark == VertexMark::CUT) {
        cut = static_cast<int>(i);
      }
    }
    ASSERT_GE(cut, 0) << s;
    EXPECT_EQ(rows[s].ear.substr(0, rows[s].ear.find(' ')), std::to_string(cut)) << s;
  }
}

}  // namespace
