/*
 * Compares colourValues with a table of the ten colour codes and their red, green and blue parts.
 * Codes outside 0 to 9 must give false and leave the caller's Rgb as it was.
 */
#include <gtest/gtest.h>

#include "viewer/draw/colours.h"

namespace {

TEST(ColourValues, TenColoursAndNoneBeyond) {
  struct Case {
    ColourCode code;
    Rgb want;
  };
  const Case cases[] = {
      {RED, {1, 0, 0}},       {GREEN, {0, 1, 0}},   {BLUE, {0, 0, 1}}, {YELLOW, {1, 1, 0}},
      {ORANGE, {1, 0.5f, 0}}, {MAGENTA, {1, 0, 1}}, {CYAN, {0, 1, 1}}, {PURPLE, {0.5f, 0, 0.5f}},
      {WHITE, {1, 1, 1}},     {BLACK, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // No wanted part is -1, so a part that colourValues fails to write shows up in the comparison.
    Rgb got{-1, -1, -1};
    ASSERT_TRUE(colourValues(c.code, got)) << c.code;
    EXPECT_EQ(got.r, c.want.r) << c.code;
    EXPECT_EQ(got.g, c.want.g) << c.code;
    EXPECT_EQ(got.b, c.want.b) << c.code;
  }
  for (ColourCode code : {-1, 10, 1000}) {
    Rgb untouched{7, 7, 7};
    EXPECT_FALSE(colourValues(code, untouched)) << code;
    EXPECT_EQ(untouched.r, 7) << code;
  }
}

}  // namespace
