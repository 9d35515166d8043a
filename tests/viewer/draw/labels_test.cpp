/*
 * Feeds fixed console input through runOn, which leaves its results in the globals
 * triangulationRecord and vertexTable, and compares label texts and positions with values worked
 * out by hand. Window points are passed in directly, so no GL context is needed. A test that reads
 * a global calls runOn first, as a later run replaces what an earlier one recorded.
 */
#include "viewer/draw/labels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/triangulation_record.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"

namespace {

// The typical run: typed (4,4), (2,1), (0,4), (4,0), (0,0); ordered (0,0), (4,0), (2,1),
// (4,4), (0,4); the trace's "0" is the vertex typed fifth.
TEST(Labels, PentagonShowsEachEntrysIndexAndTypedNumberAfterOrdering) {
  runOn(PENTAGON_INPUT);
  struct Want {
    float x, y;
    const char* text;
    int labelX, labelY;  // 7 pixels right of and above the vertex
  };
  const Want want[] = {
      {0, 0, "0 (5.)", 319, 157}, {4, 0, "1 (4.)", 719, 157}, {2, 1, "2 (2.)", 519, 257},
      {4, 4, "3 (1.)", 719, 557}, {0, 4, "4 (3.)", 319, 557},
  };
  const OrderingRecord& ordering = triangulationRecord.ordering;
  // Stops here on another count, because the loop indexes both the record and the five wanted
  // rows.
  ASSERT_EQ(ordering.count, 5);
  for (int i = 0; i < 5; ++i) {
    const Point v = orderedPoint(ordering, i);
    EXPECT_EQ(v.x, want[i].x) << i;
    EXPECT_EQ(v.y, want[i].y) << i;
    // Projected as a 1024 x 700 window shows the first view: 100 pixels a unit.
    const WindowPoint p{312 + 100.0 * v.x, 150 + 100.0 * v.y, 0.5};
    LabelAnchor label;
    ASSERT_TRUE(vertexAnchor(i, ordering.order[i], v, p, 1024, 700, label)) << i;
    EXPECT_EQ(label.text, want[i].text);
    // The anchor keeps the vertex's own pixel and its clearance apart, so their sum is checked:
    // (2, 1) gives 312 + 200 + 7 = 519 and 150 + 100 + 7 = 257.
    EXPECT_EQ(label.x + label.clearance, want[i].labelX) << i;
    EXPECT_EQ(label.y + label.clearance, want[i].labelY) << i;
  }
}

TEST(Labels, TheRecordStaysWhileClippingEmptiesTheTable) {
  runOn("4\n0 0\n2 0\n2 2\n0 2\n");
  EXPECT_EQ(vertexTable.vertexCount, 3) << "the ear was cut from the table";
  EXPECT_EQ(triangulationRecord.ordering.count, 4);
  runOn("-3\n");
  EXPECT_EQ(triangulationRecord.ordering.count, 0) << "a negative count is no polygon";
}

TEST(Labels, OnlyForVerticesInTheWindowAndTheDepthRange) {
  struct Case {
    const char* name;
    WindowPoint p;
    bool shown;
    int x, y;
  };
  // Pixels run from 0 up to but not including the window's size, while both depth ends count as
  // inside. -0.5 would truncate to pixel 0, and 1e300 does not fit an int, so the range has to be
  // judged before the conversion.
  const Case cases[] = {
      {"inside, fraction dropped", {10.7, 20.2, 0.3}, true, 10 + LABEL_OFFSET, 20 + LABEL_OFFSET},
      {"on the lower left pixel", {0, 0, 0}, true, LABEL_OFFSET, LABEL_OFFSET},
      {"on the far plane", {5, 5, 1}, true, 5 + LABEL_OFFSET, 5 + LABEL_OFFSET},
      {"right of the window", {1024, 5, 0.5}, false, 0, 0},
      {"above the window", {5, 700, 0.5}, false, 0, 0},
      {"left of it", {-0.5, 5, 0.5}, false, 0, 0},
      {"nearer than the near plane or behind the eye", {5, 5, -0.1}, false, 0, 0},
      {"beyond the far plane", {5, 5, 1.1}, false, 0, 0},
      {"NaN", {NAN, 5, 0.5}, false, 0, 0},
      {"huge", {1e300, 5, 0.5}, false, 0, 0},
  };
  for (const Case& c : cases) {
    LabelAnchor label;
    ASSERT_EQ(vertexAnchor(3, 7, Point(1, 2), c.p, 1024, 700, label), c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(label.text, "3 (7.)") << c.name;
      EXPECT_EQ(label.x + label.clearance, c.x) << c.name;
      EXPECT_EQ(label.y + label.clearance, c.y) << c.name;
    }
  }
}

TEST(Labels, AnEntryNeverTypedShowsItsIndexAlone) {
  // Typed numbers start at 1, which leaves 0 free to mean that there is none to show in brackets.
  EXPECT_EQ(labelText(12, 0), "12");
  EXPECT_EQ(labelText(99, 100), "99 (100.)");
}

}  // namespace
