#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "tests/support/scene_text.h"
#include "tests/support/step_text.h"
#include "viewer/replay/step_contents.h"

namespace {

TEST(ConsolePhase, TypicalRun) {
  EXPECT_EQ(runOn(PENTAGON_INPUT), prompts(5) + "0\n");
  // The outline in table order, then the two diagonals; the corners box the pentagon.
  EXPECT_EQ(sceneText(),
            "B 0,0 4,0; B 4,0 2,1; B 2,1 4,4; B 4,4 0,4; B 0,4 0,0; Y 0,0 2,1; Y 0,0 4,4; "
            "| 0,0 4,4");
}

TEST(ConsolePhase, InputShapes) {
  struct Case {
    const char* name;
    std::string input;
    std::string want;
    int count;            // vertexCount after the clipping
    std::size_t outline;  // black segments
  };
  const Case cases[] = {
      {"square", "4\n0 0\n2 0\n2 2\n0 2\n", prompts(4), 3, 4},
      {"one vertex: a segment to itself", "1\n3 3\n", prompts(1), 1, 1},
      {"count 0: no coordinate prompts", "0\n", prompts(0), 0, 0},
      {"collinear: the search writes every index", "4\n0 0\n1 0\n2 0\n3 0\n",
       prompts(4) + "0\n1\n2\n3\n", 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runOn(c.input), c.want) << c.name;
    EXPECT_EQ(vertexTable.vertexCount, c.count) << c.name;
    std::size_t black = 0;
    for (const Segment& s : scene.segments) {
      black += s.colour == BLACK;
    }
    EXPECT_EQ(black, c.outline) << c.name;
  }
}

TEST(ConsolePhase, CountAboveTheTableReadsOnlyItsSize) {
  std::string input = "150\n";
  for (int k = 0; k < 150; ++k) {
    input += std::to_string(k) + " " + std::to_string(k * k % 97) + "\n";
  }
  const std::string text = runOn(input);
  const std::string head = prompts(MAX_VERTICES);
  ASSERT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.find_first_not_of("0123456789\n", head.size()), std::string::npos)
      << "only the trace follows the hundredth prompt pair";
  std::size_t black = 0;
  for (const Segment& s : scene.segments) {
    black += s.colour == BLACK;
    EXPECT_LT(s.a.x, MAX_VERTICES) << "a vertex past the hundredth was read";
  }
  EXPECT_EQ(black, static_cast<std::size_t>(MAX_VERTICES));
}

TEST(ConsolePhase, MalformedCoordinateStopsLaterReads) {
  // The second x cannot be read; it and every later value stay 0.
  EXPECT_EQ(runOn("3\n5 6\nx 7\n8 9\n"), prompts(3));
  ASSERT_EQ(scene.segments.size(), 3u);
  // Ordered: (0,0), (0,0), (5,6): the two zero vertices are equal.
  EXPECT_EQ(scene.segments[0].a.x, 0);
  EXPECT_EQ(scene.segments[1].b.x, 5);
  EXPECT_EQ(scene.segments[1].b.y, 6);
}

}  // namespace

// The page runs the console phase again in one process for every new polygon: after
// resetPolygonState each run gives what a fresh start gives, whatever ran before it,
// and the scene needs no new room.
namespace {

struct RunResult {
  std::string console, messages, scene, replay;
};

RunResult runAgainOn(const std::string& input) {
  resetPolygonState();
  RunResult result;
  result.console = runConsolePhaseOn(input, &result.messages);
  result.scene = sceneText();
  // The record as the replay tells it: every step's caption, marks and segments.
  for (int s = 0; s < stepCount(triangulationRecord); ++s) {
    const ReplayStep step = replayStep(triangulationRecord, s);
    for (const std::string& line : step.caption) {
      result.replay += line + "\n";
    }
    for (const StepVertex& v : step.vertices) {
      result.replay += v.label + "/" + std::to_string(static_cast<int>(v.mark)) + " ";
    }
    result.replay += stepSegmentsText(step.segments) + "\n";
  }
  return result;
}

TEST(ConsolePhase, RunsAgainInPlaceAsAFreshStart) {
  const std::string inputs[] = {example("star.txt"),  PENTAGON_INPUT, "4\n0 0\n1 0\n2 0\n3 0\n",
                                "2\n1 1\n5 5\n",      parabola(100),  "0\n",
                                example("square.txt")};
  std::vector<RunResult> fresh;
  for (const std::string& input : inputs) {
    startUpState();
    fresh.push_back(runAgainOn(input));
  }
  startUpState();
  runAgainOn(parabola(100));
  const std::size_t room = scene.segments.capacity();
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      const RunResult again = runAgainOn(inputs[i]);
      EXPECT_EQ(again.console, fresh[i].console) << i;
      EXPECT_EQ(again.messages, fresh[i].messages) << i;
      EXPECT_EQ(again.scene, fresh[i].scene) << i;
      EXPECT_EQ(again.replay, fresh[i].replay) << i;
    }
  }
  EXPECT_EQ(scene.segments.capacity(), room);
}

}  // namespace
