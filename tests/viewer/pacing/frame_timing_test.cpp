#include <gtest/gtest.h>

#include "viewer/pacing/frame_timing.h"

namespace {

TEST(NextFrameDue, StaysOnTheGridAndSkipsMissedSlots) {
  struct Case {
    const char* name;
    Nanoseconds due, now, want;
  };
  constexpr Nanoseconds T = 1000;
  const Case cases[] = {
      {"drawn on time", 5000, 5000, 6000},
      {"drawn a little late: the grid holds", 5000, 5300, 6000},
      {"drawn just before the next slot", 5000, 5999, 6000},
      // The slot at 6000 is the one being drawn, so it cannot be due again.
      {"late by exactly one slot", 5000, 6000, 7000},
      {"late by two and a half: missed slots are not made up", 5000, 7500, 8000},
      {"clock behind the due time", 5000, 4000, 6000},
      {"first frame on a large clock", 1700000000000000000, 1700000000000000000,
       1700000000000001000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextFrameDue(c.due, c.now, T), c.want) << c.name;
  }
}

}  // namespace
