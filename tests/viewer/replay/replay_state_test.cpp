/*
 * Checks how keys change the replay's state, without a window or a record: a table row gives a
 * ReplayState, a KeyAction and the state wanted once applyReplayAction has worked on it in place.
 * The step count is passed in beside the state, which holds the step's number, whether the replay
 * is active and playing, and the selected vertex. The return value tells whether the action was
 * taken. The play test also calls playStep until it refuses, which is how a play ends.
 */
#include <gtest/gtest.h>

#include "viewer/replay/replay_state.h"

namespace {

TEST(ReplayState, KeysMoveThroughTheStepsAndEndLeaves) {
  struct Case {
    const char* name;
    ReplayState before;
    KeyAction action;
    ReplayState want;
  };
  // Steps count from 0, so with six of them the last is 5: forward stays there, and back from the
  // picture lands there.
  const int count = 6;
  const Case cases[] = {
      {"forward from the picture: the first step",
       {false, 4},
       KeyAction::REPLAY_FORWARD,
       {true, 0}},
      {"forward", {true, 2}, KeyAction::REPLAY_FORWARD, {true, 3}},
      {"forward at the last step stays", {true, 5}, KeyAction::REPLAY_FORWARD, {true, 5}},
      {"back from the picture: the last step", {false, 0}, KeyAction::REPLAY_BACK, {true, 5}},
      {"back", {true, 3}, KeyAction::REPLAY_BACK, {true, 2}},
      {"back at the first step stays", {true, 0}, KeyAction::REPLAY_BACK, {true, 0}},
      {"first from the picture", {false, 3}, KeyAction::REPLAY_FIRST, {true, 0}},
      {"first", {true, 4}, KeyAction::REPLAY_FIRST, {true, 0}},
      {"leave", {true, 4}, KeyAction::REPLAY_LEAVE, {false, 4}},
      {"leave from the picture", {false, 1}, KeyAction::REPLAY_LEAVE, {false, 1}},
  };
  for (const Case& c : cases) {
    ReplayState state = c.before;
    // A vertex is selected beforehand, so the -1 wanted below shows that the action cleared it,
    // even where the step itself does not move.
    state.selected = 1;
    EXPECT_TRUE(applyReplayAction(c.action, count, state)) << c.name;
    EXPECT_EQ(state.active, c.want.active) << c.name;
    EXPECT_EQ(state.step, c.want.step) << c.name;
    EXPECT_EQ(state.selected, -1) << c.name << ": a selection is the step's own";
  }
  ReplayState state{true, 2, 1};
  // REPLAY_EXPLAIN is refused here although it is a replay key: applySelectionAction answers it,
  // and a refused key must leave the selection as it stands.
  for (KeyAction other : {KeyAction::TOGGLE_LABELS, KeyAction::RESET_VIEW, KeyAction::NONE,
                          KeyAction::REPLAY_EXPLAIN}) {
    EXPECT_FALSE(applyReplayAction(other, count, state));
    EXPECT_TRUE(state.active);
    EXPECT_EQ(state.step, 2);
    EXPECT_EQ(state.selected, 1);
  }
}

// a plays from the step shown, one forward step at a time, and ends at the finished
// step; from the picture or the finished step it starts again at the first.
TEST(ReplayState, PlayStartsFromTheStepShownAndEndsAtTheFinishedStep) {
  const int count = 6;
  struct Case {
    const char* name;
    ReplayState before;
    KeyAction action;
    ReplayState want;
  };
  const Case cases[] = {
      {"play from the picture: the first step",
       {false, 4, -1, false},
       KeyAction::REPLAY_PLAY,
       {true, 0, -1, true}},
      {"play from a step: that step",
       {true, 2, -1, false},
       KeyAction::REPLAY_PLAY,
       {true, 2, -1, true}},
      {"play from the finished step: the first",
       {true, 5, -1, false},
       KeyAction::REPLAY_PLAY,
       {true, 0, -1, true}},
      {"play again pauses", {true, 3, -1, true}, KeyAction::REPLAY_PLAY, {true, 3, -1, false}},
      {"a step key keeps it playing",
       {true, 3, -1, true},
       KeyAction::REPLAY_BACK,
       {true, 2, -1, true}},
      {"End ends it", {true, 3, -1, true}, KeyAction::REPLAY_LEAVE, {false, 3, -1, false}},
      {"reaching the finished step ends it",
       {true, 4, -1, true},
       KeyAction::REPLAY_FORWARD,
       {true, 5, -1, false}},
  };
  for (const Case& c : cases) {
    ReplayState state = c.before;
    EXPECT_TRUE(applyReplayAction(c.action, count, state)) << c.name;
    EXPECT_EQ(state.active, c.want.active) << c.name;
    EXPECT_EQ(state.step, c.want.step) << c.name;
    EXPECT_EQ(state.playing, c.want.playing) << c.name;
  }
  ReplayState state;
  ASSERT_FALSE(playStep(count, state)) << "no play: no step";
  applyReplayAction(KeyAction::REPLAY_PLAY, count, state);
  int steps = 0;
  // Play from the picture shows step 0, and the calls then move to 1, 2, 3, 4 and 5. Arriving at 5
  // switches playing off, so the sixth call returns false and ends the loop.
  while (playStep(count, state)) {
    ++steps;
  }
  EXPECT_EQ(steps, count - 1) << "every step after the first, once";
  EXPECT_EQ(state.step, count - 1);
  EXPECT_FALSE(state.playing);
}

}  // namespace
