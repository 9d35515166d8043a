/*
 * Feeds short sequences of mouse events to StillClick and checks whether the last release counts
 * as a click. A click needs a left press with no other button held, no motion to another pixel and
 * a left release on the pixel of the press.
 */
#include <gtest/gtest.h>

#include <functional>

#include "viewer/input/still_click.h"

namespace {

TEST(StillClick, OnlyALeftPressAndReleaseOnOnePixel) {
  struct Case {
    const char* name;
    // Runs on a new StillClick and returns the answer of its final release. The bool given to
    // press is false also for a left press while another button is held.
    std::function<bool(StillClick&)> events;
    bool want;
  };
  const Case cases[] = {
      {"press and release on one pixel",
       [](StillClick& c) {
         c.press(true, 10, 20);
         return c.release(true, 10, 20);
       },
       true},
      {"a motion on the same pixel",
       [](StillClick& c) {
         c.press(true, 10, 20);
         c.motion(10, 20);
         return c.release(true, 10, 20);
       },
       true},
      {"a drag that comes back",
       [](StillClick& c) {
         c.press(true, 10, 20);
         // Leaving the pixel once ends the click for good: the return to (10, 20) must not revive
         // it, although press and release then agree.
         c.motion(11, 20);
         c.motion(10, 20);
         return c.release(true, 10, 20);
       },
       false},
      {"released a pixel away",
       [](StillClick& c) {
         c.press(true, 10, 20);
         return c.release(true, 10, 21);
       },
       false},
      {"left with another button held",
       [](StillClick& c) {
         c.press(false, 10, 20);
         return c.release(true, 10, 20);
       },
       false},
      {"another button pressed during the click",
       [](StillClick& c) {
         c.press(true, 10, 20);
         c.press(false, 10, 20);
         return c.release(true, 10, 20);
       },
       false},
      {"the release of another button",
       [](StillClick& c) {
         c.press(true, 10, 20);
         return c.release(false, 10, 20);
       },
       false},
      {"a second release",
       [](StillClick& c) {
         c.press(true, 10, 20);
         // This release is the click and uses up the press, so the next one has nothing to match.
         c.release(true, 10, 20);
         return c.release(true, 10, 20);
       },
       false},
  };
  for (const Case& c : cases) {
    StillClick click;
    EXPECT_EQ(c.events(click), c.want) << c.name;
  }
}

}  // namespace
