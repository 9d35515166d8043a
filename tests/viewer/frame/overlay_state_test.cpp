/*
 * Runs applyToggle on a fresh OverlayState: each of three toggle actions must change one flag and
 * leave the other two, while five other actions must return false and change nothing.
 */
#include "viewer/frame/overlay_state.h"

#include <gtest/gtest.h>

namespace {

TEST(OverlayState, EachToggleFlipsItsOwnOverlayOnly) {
  struct Case {
    const char* name;
    KeyAction action;
    OverlayState want;
  };
  const Case cases[] = {
      {"help", KeyAction::TOGGLE_HELP, {true, false, false}},
      {"labels", KeyAction::TOGGLE_LABELS, {false, true, false}},
      {"contrast", KeyAction::TOGGLE_CONTRAST, {false, false, true}},
  };
  for (const Case& c : cases) {
    OverlayState state;
    ASSERT_TRUE(applyToggle(c.action, state)) << c.name;
    EXPECT_EQ(state.help, c.want.help) << c.name;
    EXPECT_EQ(state.labels, c.want.labels) << c.name;
    EXPECT_EQ(state.highContrast, c.want.highContrast) << c.name;
    // The same state goes in again, so its flag must return from true to false; code that merely
    // set the flag would pass the checks above and fail here.
    ASSERT_TRUE(applyToggle(c.action, state)) << c.name;
    EXPECT_FALSE(state.help || state.labels || state.highContrast) << c.name << " twice";
  }
  for (KeyAction other : {KeyAction::NONE, KeyAction::RESET_VIEW, KeyAction::FIT_VIEW,
                          KeyAction::SAVE_PICTURE, KeyAction::QUIT}) {
    OverlayState state;
    EXPECT_FALSE(applyToggle(other, state));
    EXPECT_FALSE(state.help || state.labels || state.highContrast);
  }
}

}  // namespace
