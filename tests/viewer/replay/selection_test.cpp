// The replay's answer to "why": the selected vertex's caption line and what the
// picture adds, from the record of a real console run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "viewer/replay/kept_step.h"
#include "viewer/replay/selection.h"

namespace {

// examples/crossing.txt has an ear, a cone that fails and a crossing on its outline
// step: ordered (0,6) (6,3) (7,3) (5,4) (2,9) (1,8). The third pass of
// examples/cut-before.txt reads a flag taken while the second pass's ear, typed 1., was
// still in the table, and the edge that blocked runs through it.

std::vector<std::string> linesOf(int step) {
  std::vector<std::string> lines;
  for (int i = 0; i < selectableCount(triangulationRecord, step); ++i) {
    lines.push_back(explainVertex(triangulationRecord, step, i).line);
  }
  return lines;
}

TEST(Selection, EveryVertexsLineWordForWord) {
  struct Case {
    const char* name;
    std::string input;
    int step;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"the pentagon's outline",
       PENTAGON_INPUT,
       2,
       {"teme 0 nije uho: spojnica 4-1 kod 1 ne ulazi u mnogokut (u trokutu 4-0-1 lezi teme 2)",
        "teme 1 je uho: spojnica 0-2 je dijagonala",
        "teme 2 nije uho: spojnica 1-3 kod 1 ne ulazi u mnogokut (kut kod temena 2 veci je od "
        "180 stupnjeva)",
        "teme 3 je uho: spojnica 2-4 je dijagonala", "teme 4 je uho: spojnica 3-0 je dijagonala"}},
      // The flags this pass read (entry 1's was taken anew by the first cut), and for
      // the cut's neighbours 0 and 2 the flags it takes anew, which the step draws.
      {"the pentagon's second pass",
       PENTAGON_INPUT,
       4,
       {"teme 0 je bilo uho: spojnica 3-1 je dijagonala; sada nije uho: spojnica 3-2 kod 2 ne "
        "ulazi u mnogokut",
        "teme 1 je uho: spojnica 0-2 je dijagonala",
        "teme 2 je bilo uho: spojnica 1-3 je dijagonala; sada nije uho: spojnica 0-3 kod 3 ne "
        "ulazi u mnogokut",
        "teme 3 je uho: spojnica 2-0 je dijagonala"}},
      {"the hexagon's outline",
       example("crossing.txt"),
       2,
       {"teme 0 nije uho: spojnica 5-1 sijece brid 2-3 (u trokutu 5-0-1 lezi teme 3)",
        "teme 1 je uho: spojnica 0-2 je dijagonala", "teme 2 je uho: spojnica 1-3 je dijagonala",
        "teme 3 nije uho: spojnica 2-4 kod 2 ne ulazi u mnogokut (kut kod temena 3 veci je od "
        "180 stupnjeva)",
        "teme 4 je uho: spojnica 3-5 je dijagonala", "teme 5 je uho: spojnica 4-0 je dijagonala"}},
      {"an edge through a vertex cut before, named in words",
       example("cut-before.txt"),
       5,
       {"teme 0 nije uho: spojnica 4-1 kod 4 ne ulazi u mnogokut (u trokutu 4-0-1 lezi teme 3)",
        "teme 1 nije bilo uho: spojnica 0-2 sijece brid od odrezanog temena 1. do temena 1; "
        "sada je uho: spojnica 0-3 je dijagonala",
        "teme 2 je uho: spojnica 1-3 je dijagonala",
        "teme 3 nije bilo uho: spojnica 2-4 kod 2 ne ulazi u mnogokut (kut kod temena 3 veci je "
        "od 180 stupnjeva); sada nije uho: spojnica 1-4 kod 4 ne ulazi u mnogokut (kut kod "
        "temena 3 veci je od 180 stupnjeva)",
        "teme 4 je uho: spojnica 3-0 je dijagonala"}},
      // Vertex 2's candidate is blocked by the last edge, 6-0, whose far end wraps round.
      {"the blocking edge is the last one",
       "7\n2 0\n3 4\n0 2\n3 4\n0 2\n2 3\n3 3\n",
       2,
       {"teme 0 nije uho: spojnica 6-1 kod 6 ne ulazi u mnogokut",
        "teme 1 nije uho: spojnica 0-2 kod 0 ne ulazi u mnogokut",
        "teme 2 nije uho: spojnica 1-3 sijece brid 6-0 (u trokutu 1-2-3 lezi teme 0)",
        "teme 3 je uho: spojnica 2-4 je dijagonala",
        "teme 4 nije uho: spojnica 3-5 kod 3 ne ulazi u mnogokut (kut kod temena 4 veci je od "
        "180 stupnjeva)",
        "teme 5 nije uho: spojnica 4-6 kod 4 ne ulazi u mnogokut",
        "teme 6 nije uho: spojnica 5-0 kod 5 ne ulazi u mnogokut"}},
  };
  for (const Case& c : cases) {
    runOn(c.input);
    EXPECT_EQ(linesOf(c.step), c.lines) << c.name;
  }
}

TEST(Selection, WhatThePictureAddsForEachKind) {
  runOn(example("crossing.txt"));
  // A crossing: the edge 2-3, met where the candidate 5-1 runs through vertex 3.
  const Explanation crossing = explainVertex(triangulationRecord, 2, 0);
  EXPECT_EQ(crossing.kind, VerdictKind::CROSSING);
  EXPECT_EQ(crossing.vertex.x, 0);
  EXPECT_EQ(crossing.vertex.y, 6);
  EXPECT_EQ(crossing.edge.a.x, 7);
  EXPECT_EQ(crossing.edge.b.x, 5);
  EXPECT_NEAR(crossing.meeting.x, 5, 1e-5);
  EXPECT_NEAR(crossing.meeting.y, 4, 1e-5);
  ASSERT_FALSE(crossing.dashes.empty());
  EXPECT_EQ(crossing.dashes.front().a.x, 1) << "the dashes start at A = (1,8)";
  EXPECT_EQ(crossing.dashes.back().b.x, 6) << "and end at B = (6,3)";
  EXPECT_TRUE(crossing.coneFan.empty());

  // A cone failure at A = 2, (7,3): the inside angle there, from its edge to (5,4)
  // round to its edge to (6,3), is atan(1/2); the candidate's start runs from A
  // towards B.
  const Explanation cone = explainVertex(triangulationRecord, 2, 3);
  EXPECT_EQ(cone.kind, VerdictKind::CONE_AT_A);
  ASSERT_FALSE(cone.coneFan.empty());
  double sweep = 0;
  for (std::size_t k = 0; k + 2 < cone.coneFan.size(); k += 3) {
    const Point& apex = cone.coneFan[k];
    EXPECT_EQ(apex.x, 7);
    EXPECT_EQ(apex.y, 3);
    sweep += std::atan2(cone.coneFan[k + 2].y - 3, cone.coneFan[k + 2].x - 7) -
             std::atan2(cone.coneFan[k + 1].y - 3, cone.coneFan[k + 1].x - 7);
  }
  EXPECT_NEAR(sweep, std::atan2(1.0, 2.0), 1e-5);
  EXPECT_EQ(cone.coneStart.a.x, 7);
  EXPECT_EQ(cone.coneStart.a.y, 3);
  EXPECT_LT(cone.coneStart.b.x, 7) << "towards B = (2,9)";
  EXPECT_GT(cone.coneStart.b.y, 3);

  // An ear: its triangle A, I, B.
  const Explanation ear = explainVertex(triangulationRecord, 2, 1);
  EXPECT_EQ(ear.kind, VerdictKind::DIAGONAL);
  EXPECT_EQ(ear.ear[0].x, 0);
  EXPECT_EQ(ear.ear[1].x, 6);
  EXPECT_EQ(ear.ear[2].x, 7);

  // The textbook's reasons: vertex 3's inside angle over 180 degrees as a fan at it,
  // and vertex 0's triangle 5-0-1 holding vertex 3 (5,4), ringed.
  const Explanation reflex = explainVertex(triangulationRecord, 2, 3);
  ASSERT_FALSE(reflex.reflexFan.empty());
  EXPECT_EQ(reflex.reflexFan[0].x, 5);
  EXPECT_EQ(reflex.reflexFan[0].y, 4);
  EXPECT_FALSE(reflex.holdsVertex);
  EXPECT_TRUE(crossing.reflexFan.empty());
  ASSERT_TRUE(crossing.holdsVertex);
  EXPECT_EQ(crossing.heldVertex.x, 5);
  EXPECT_EQ(crossing.heldVertex.y, 4);
  EXPECT_TRUE(ear.reflexFan.empty() && !ear.holdsVertex) << "an ear gets no textbook reason";

  // A neighbour of the pass's cut: the new flag's marks (an ear now), and the flag read
  // faintly beside them, its edge through the vertex cut before dashed to where that
  // vertex is drawn.
  runOn(example("cut-before.txt"));
  const Explanation typed = explainVertex(triangulationRecord, 5, 1);
  EXPECT_EQ(typed.kind, VerdictKind::DIAGONAL);
  ASSERT_TRUE(typed.readShown);
  EXPECT_EQ(typed.read.kind, VerdictKind::CROSSING);
  EXPECT_EQ(typed.read.edge.a.x, 5);
  EXPECT_EQ(typed.read.edge.a.y, 4) << "the point typed first";
  EXPECT_EQ(typed.read.edge.b.x, typed.vertex.x);
  EXPECT_EQ(typed.read.edge.b.y, typed.vertex.y);
  ASSERT_GT(typed.read.edgePieces.size(), 1u) << "dashed";
  EXPECT_EQ(typed.read.edgePieces.front().a.x, 5);
  EXPECT_EQ(crossing.edgePieces.size(), 1u) << "an edge of the table, whole";
  EXPECT_FALSE(explainVertex(triangulationRecord, 5, 2).readShown) << "no neighbour of the cut";
}

TEST(Selection, TabCyclesOnlyOnStepsWithEarFlags) {
  runOn(PENTAGON_INPUT);
  ReplayState state{true, 2, -1};
  std::vector<int> seen;
  for (int k = 0; k < 7; ++k) {
    EXPECT_TRUE(applySelectionAction(KeyAction::REPLAY_EXPLAIN, triangulationRecord, state));
    seen.push_back(state.selected);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, -1, 0}));
  const int last = stepCount(triangulationRecord) - 1;
  struct Case {
    const char* name;
    ReplayState state;
    KeyAction action;
  };
  const Case refused[] = {
      {"the picture", {false, 2, -1}, KeyAction::REPLAY_EXPLAIN},
      {"the typed points", {true, 0, -1}, KeyAction::REPLAY_EXPLAIN},
      {"the ordering", {true, 1, -1}, KeyAction::REPLAY_EXPLAIN},
      {"the finished step", {true, last, -1}, KeyAction::REPLAY_EXPLAIN},
      {"another key", {true, 2, -1}, KeyAction::TOGGLE_LABELS},
  };
  for (const Case& c : refused) {
    ReplayState s = c.state;
    EXPECT_FALSE(applySelectionAction(c.action, triangulationRecord, s)) << c.name;
    EXPECT_EQ(s.selected, -1) << c.name;
  }
  EXPECT_TRUE(explainVertex(triangulationRecord, last - 1, 0).shown) << "the last pass";
  EXPECT_FALSE(explainVertex(triangulationRecord, 1, 0).shown) << "the ordering";
  EXPECT_FALSE(explainVertex(triangulationRecord, last, 0).shown) << "the finished step";
  EXPECT_FALSE(explainVertex(triangulationRecord, 2, 5).shown) << "past the table";
}

TEST(Selection, TheCaptionGainsTheLineBeforeItsStepCount) {
  runOn(PENTAGON_INPUT);
  KeptStep kept;
  const std::vector<std::string> plain = currentCaption(kept, triangulationRecord, 3, 1024);
  const std::vector<std::string> selected =
      currentCaption(kept, triangulationRecord, 3, 1024, fixedCaptionFont(), false, 3);
  ASSERT_EQ(selected.size(), plain.size() + 1);
  EXPECT_EQ(selected.front(), "prolaz 1: preskocena temena 0, uho 1");
  EXPECT_EQ(selected[selected.size() - 2], "teme 3 je uho: spojnica 2-4 je dijagonala");
  EXPECT_EQ(selected.back(), plain.back());
  EXPECT_EQ(currentCaption(kept, triangulationRecord, 3, 1024), plain) << "none again";
}

}  // namespace
