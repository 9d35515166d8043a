/*
 * Applies replay keys to a ReplayState and checks whether the replay is active, at which step, and
 * which selection is left. A replay action that moves or leaves returns true and clears the
 * selection, even when the step stays the same; other actions return false and change nothing.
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
  // With six steps the last index is 5, where forward stops and where back enters from the
  // picture. Leaving keeps the step number, but forward from the picture ignores it and starts at
  // 0.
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
    // The cases give only active and step, so a selection is set here for the action to clear.
    state.selected = 1;
    EXPECT_TRUE(applyReplayAction(c.action, count, state)) << c.name;
    EXPECT_EQ(state.active, c.want.active) << c.name;
    EXPECT_EQ(state.step, c.want.step) << c.name;
    EXPECT_EQ(state.selected, -1) << c.name << ": a selection is the step's own";
  }
  ReplayState state{true, 2, 1};
  // REPLAY_EXPLAIN belongs with these because it moves to no step; the selection must outlast it.
  for (KeyAction other : {KeyAction::TOGGLE_LABELS, KeyAction::RESET_VIEW, KeyAction::NONE,
                          KeyAction::REPLAY_EXPLAIN}) {
    EXPECT_FALSE(applyReplayAction(other, count, state));
    EXPECT_TRUE(state.active);
    EXPECT_EQ(state.step, 2);
    EXPECT_EQ(state.selected, 1);
  }
}

}  // namespace
