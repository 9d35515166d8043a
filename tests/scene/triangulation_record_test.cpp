// The record of the ordering and the clipping against the program's own output on the
// example inputs; the random sets and the bad-input table check it in their own suites.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/checks/record_check.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"

namespace {

// The text after the count's and the coordinates' prompts: the ear search's trace.
std::string traceOf(const std::string& console, int count) {
  return console.substr(prompts(count).size());
}

TEST(TriangulationRecord, Examples) {
  struct Case {
    const char* file;
    int count;
  };
  const Case cases[] = {
      {"pentagon.txt", 5}, {"square.txt", 4}, {"star.txt", 6}, {"collinear.txt", 4}};
  for (const Case& c : cases) {
    const std::string console = runOn(example(c.file));
    expectRecordMatches(traceOf(console, c.count), c.file);
  }
}

TEST(TriangulationRecord, TypedPointsAndTheirOrder) {
  runOn(example("pentagon.txt"));  // (4,4) (2,1) (0,4) (4,0) (0,0)
  const OrderingRecord& ordering = triangulationRecord.ordering;
  ASSERT_EQ(ordering.count, 5);
  const float typed[5][2] = {{4, 4}, {2, 1}, {0, 4}, {4, 0}, {0, 0}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ordering.typed[k].x, typed[k][0]) << k;
    EXPECT_EQ(ordering.typed[k].y, typed[k][1]) << k;
  }
  // Ordered (0,0) (4,0) (2,1) (4,4) (0,4): the fifth typed point is the pivot.
  const int order[5] = {5, 4, 2, 1, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ordering.order[i], order[i]) << i;
  }
}

// A second run records only itself: a shorter trace after a longer one leaves nothing
// of the first behind.
TEST(TriangulationRecord, EachRunRecordsAfresh) {
  runOn(example("collinear.txt"));
  const std::string console = runOn(example("square.txt"));
  expectRecordMatches(traceOf(console, 4), "square after collinear");
  EXPECT_EQ(triangulationRecord.clipping.passCount, 1);
  runOn("0\n");
  EXPECT_EQ(triangulationRecord.ordering.count, 0);
  EXPECT_EQ(triangulationRecord.clipping.passCount, 0);
}

}  // namespace
