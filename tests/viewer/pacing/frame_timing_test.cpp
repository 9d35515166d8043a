/*
 * Checks how long RedrawState tells its caller to wait before the next frame, on made-up clock
 * values. markChanged asks for a frame, frameBegins records its start and clears the request, and
 * wait gives the time left of the interval or NOTHING_TO_DRAW.
 */
#include <gtest/gtest.h>

#include "viewer/pacing/frame_timing.h"

namespace {

constexpr Nanoseconds T = 1000;

// A state whose last frame began at `began`, changed since or not.
RedrawState after(Nanoseconds began, bool changed) {
  RedrawState state;
  // The frame has to begin before the change is marked, because frameBegins clears an earlier
  // mark.
  state.frameBegins(began);
  if (changed) {
    state.markChanged();
  }
  return state;
}

TEST(RedrawState, DrawsOnlyAfterAChangeAndAtMostOnceAnInterval) {
  struct Case {
    const char* name;
    RedrawState state;
    Nanoseconds now, want;
  };
  // The wait is the last start plus the interval less the clock, kept between 0 and the interval.
  // At 5300 it is 5000 + 1000 - 5300 = 700; at 4000 the sum gives 2000 and is cut to 1000.
  const Case cases[] = {
      {"the first frame: at once", RedrawState{}, 5000, 0},
      {"the first frame on a large clock", RedrawState{}, 1700000000000000000, 0},
      {"nothing changed since the last frame", after(5000, false), 9000,
       RedrawState::NOTHING_TO_DRAW},
      {"changed long after the last frame: at once", after(5000, true), 9000, 0},
      {"changed exactly an interval after it: at once", after(5000, true), 6000, 0},
      {"changed just before the interval is over", after(5000, true), 5999, 1},
      {"changed as the last frame began: a whole interval", after(5000, true), 5000, 1000},
      {"changed a third of the way", after(5000, true), 5300, 700},
      {"a clock behind the last frame: one interval", after(5000, true), 4000, 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.state.wait(c.now, T), c.want) << c.name;
  }
}

TEST(RedrawState, AFrameTakesEveryChangeBeforeIt) {
  RedrawState state;
  state.markChanged();
  state.markChanged();
  state.frameBegins(5000);
  EXPECT_FALSE(state.changed());
  EXPECT_EQ(state.wait(100000, T), RedrawState::NOTHING_TO_DRAW);
  state.markChanged();
  EXPECT_TRUE(state.changed());
  EXPECT_EQ(state.wait(5500, T), 500);
}

}  // namespace
