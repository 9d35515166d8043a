/*
 * Checks the replay's timing in two parts: the play speeds with their step lengths in
 * milliseconds, and TimerDeadline, whose bound cuts a wait down to the time left.
 */
#include <gtest/gtest.h>

#include "viewer/pacing/play_timing.h"

namespace {

TEST(PlayTiming, SpeedsGoFromHalfAStepToTwoStepsASecondAndStayAtTheEnds) {
  EXPECT_EQ(playStepMilliseconds(DEFAULT_PLAY_SPEED), 1000);
  int speed = DEFAULT_PLAY_SPEED;
  speed = fasterPlaySpeed(speed);
  EXPECT_EQ(playStepMilliseconds(speed), 500);
  EXPECT_EQ(fasterPlaySpeed(speed), speed) << "the fastest stays";
  speed = slowerPlaySpeed(slowerPlaySpeed(speed));
  EXPECT_EQ(playStepMilliseconds(speed), 2000);
  EXPECT_EQ(slowerPlaySpeed(speed), speed) << "the slowest stays";
  EXPECT_EQ(playStepMilliseconds(-4), 2000) << "a speed off the list: its nearest end";
  EXPECT_EQ(playStepMilliseconds(9), 500);
}

// The wait between frames never sleeps past the play's next step.
TEST(TimerDeadline, AWaitEndsWhenTheTimerIsDue) {
  struct Case {
    const char* name;
    bool set;
    Nanoseconds at, now, wait, want;
  };
  const Case cases[] = {
      {"no timer: the whole wait", false, 0, 100, 5000, 5000},
      {"due after the wait: the whole wait", true, 9000, 100, 5000, 5000},
      {"due within the wait: until it is", true, 3000, 1000, 5000, 2000},
      {"due now", true, 1000, 1000, 5000, 0},
      {"overdue: at once, not a negative wait", true, 1000, 4000, 5000, 0},
  };
  for (const Case& c : cases) {
    TimerDeadline deadline;
    // Without a timer the case's time of 0 must not be set: as a deadline it would be overdue at
    // 100 and give 0, not the whole 5000.
    if (c.set) {
      deadline.set(c.at);
    }
    EXPECT_EQ(deadline.pending(), c.set) << c.name;
    // Set for 3000 with now at 1000, 2000 remain, less than the wait of 5000, so 2000 is wanted.
    EXPECT_EQ(deadline.bound(c.now, c.wait), c.want) << c.name;
  }
  TimerDeadline deadline;
  deadline.set(10);
  deadline.clear();
  EXPECT_FALSE(deadline.pending());
  EXPECT_EQ(deadline.bound(0, 700), 700) << "a cleared timer bounds nothing";
}

}  // namespace
