// The line breaks the caption and the handout share: the words that fit, the break's
// space dropped, and the handout's one difference, the space after a full line carried
// to the start of the next.
#include "viewer/text/line_wrap.h"

#include <gtest/gtest.h>

namespace {

TEST(LineWrap, TheBreaksSpaceDroppedOrCarriedAfterAFullLine) {
  struct Case {
    const char* name;
    std::string line;
    int width;
    bool carry;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"as many words as fit", "ab cd ef", 5, false, {"ab cd", "ef"}},
      {"the space after a full line dropped", "abcde fg", 5, false, {"abcde", "fg"}},
      {"the space after a full line carried", "abcde fg", 5, true, {"abcde", " fg"}},
      {"a space that fits dropped all the same", "abcd fg", 5, true, {"abcd", "fg"}},
      // A row of the handout's step table at its 69 columns.
      {"the handout's row",
       "75. prolaz 72; preskoceni: 12 13 14 15 16 17 18 19 20 21 22 23 24 0 1 2 3 4 5 6 7 8 9 "
       "10 11; uho: nema uha",
       69,
       true,
       {"75. prolaz 72; preskoceni: 12 13 14 15 16 17 18 19 20 21 22 23 24 0 1",
        " 2 3 4 5 6 7 8 9 10 11; uho: nema uha"}},
  };
  for (const Case& c : cases) {
    WrapRule rule;
    rule.width = c.width;
    rule.carrySpaceOfFullLine = c.carry;
    EXPECT_EQ(wrapLines({c.line}, rule), c.want) << c.name;
  }
}

}  // namespace
