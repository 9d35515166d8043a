#pragma once

// Checks the triangulation record of the last run against that run's own output: the
// trace it wrote and the scene it filled. Nothing is recomputed; the record's cuts and
// flags are replayed on the ordered table and must give the scene and the trace.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "tests/support/console_text.h"
#include "viewer/replay/step_contents.h"

// Bit for bit, so that NaN positions compare too.
inline bool samePosition(Point p, Point q) {
  return std::memcmp(&p.x, &q.x, sizeof p.x) == 0 && std::memcmp(&p.y, &q.y, sizeof p.y) == 0 &&
         std::memcmp(&p.z, &q.z, sizeof p.z) == 0;
}

inline bool sameSegment(const Segment& s, const Segment& t) {
  return samePosition(s.a, t.a) && samePosition(s.b, t.b) && s.colour == t.colour;
}

inline Segment colouredSegment(Point a, Point b, ColourCode colour) {
  Segment s(a, b);
  s.colour = colour;
  return s;
}

inline void expectRecordMatches(const std::string& trace, const std::string& name) {
  SCOPED_TRACE(name);
  const TriangulationRecord& record = triangulationRecord;
  const ClippingRecord& clipping = record.clipping;

  // The entries passed over, all passes concatenated, are the printed trace, and each
  // pass holds its own stretch of them in order.
  EXPECT_EQ(indexLines(clipping.passedOver, clipping.passedCount), trace)
      << "passed-over entries against the printed trace";
  int stretch = 0;
  for (int k = 0; k < clipping.passCount; ++k) {
    EXPECT_EQ(clipping.passes[k].firstPassed, stretch) << "pass " << k + 1;
    stretch += clipping.passes[k].passedCount;
  }
  EXPECT_EQ(stretch, clipping.passedCount);

  // The sorted order is a permutation of the typed numbers, and the typed points in it
  // give the scene's outline.
  const int n = record.ordering.count;
  ASSERT_GE(scene.segments.size(), static_cast<std::size_t>(n));
  ASSERT_EQ(clipping.count, n);
  std::vector<Point> table;
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
  for (int i = 0; i < n; ++i) {
    const int typed = record.ordering.order[i];
    ASSERT_TRUE(typed >= 1 && typed <= n && !seen[typed]) << "entry " << i << " typed " << typed;
    seen[typed] = true;
    table.push_back(record.ordering.typed[typed - 1]);
  }
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(
        sameSegment(scene.segments[i], colouredSegment(table[i], table[(i + 1) % n], BLACK)))
        << "outline segment " << i;
  }

  // The cuts, replayed with the recorded flags, explain every pass and give the scene's
  // diagonals in order.
  std::vector<bool> ears(clipping.firstEars, clipping.firstEars + n);
  std::size_t diagonal = static_cast<std::size_t>(n);
  int start = 0;
  bool ended = false;
  for (int k = 0; k < clipping.passCount; ++k) {
    SCOPED_TRACE(testing::Message() << "pass " << k + 1);
    const PassRecord& pass = clipping.passes[k];
    const int m = static_cast<int>(table.size());
    ASSERT_FALSE(ended) << "a pass after the one that found no ear";
    ASSERT_GT(m, 3);
    EXPECT_EQ(pass.start, start);
    int at = start;
    for (int j = 0; j < pass.passedCount; ++j) {
      EXPECT_EQ(clipping.passedOver[pass.firstPassed + j], at);
      EXPECT_FALSE(ears[at]) << "passed over an ear at " << at;
      at = (at + 1) % m;
    }
    if (pass.cut < 0) {
      EXPECT_EQ(pass.passedCount, m) << "a pass without an ear passes over every entry";
      ended = true;
      continue;
    }
    ASSERT_EQ(pass.cut, at);
    EXPECT_TRUE(ears[at]) << "cut an entry that was no ear";
    ASSERT_EQ(pass.before, (at + m - 1) % m);
    ASSERT_EQ(pass.after, (at + 1) % m);
    ASSERT_LT(diagonal, scene.segments.size()) << "more cuts than diagonals";
    EXPECT_TRUE(sameSegment(scene.segments[diagonal++],
                            colouredSegment(table[pass.before], table[pass.after], YELLOW)));
    ears[pass.before] = pass.beforeEar;
    ears[pass.after] = pass.afterEar;
    table.erase(table.begin() + at);
    ears.erase(ears.begin() + at);
    start = at == m - 1 ? 0 : at;
  }
  EXPECT_EQ(diagonal, scene.segments.size()) << "every diagonal comes from a recorded cut";
  if (!ended) {
    EXPECT_LE(table.size(), 3u) << "the passes ran until three vertices remained";
  }

  // The replay's last step shows the scene.
  const ReplayStep last = replayStep(record, stepCount(record) - 1);
  EXPECT_EQ(last.kind, StepKind::FINISHED);
  ASSERT_EQ(last.segments.size(), scene.segments.size());
  for (std::size_t s = 0; s < last.segments.size(); ++s) {
    const StepSegment& shown = last.segments[s];
    const ColourCode colour = shown.role == SegmentRole::OUTLINE ? BLACK : YELLOW;
    EXPECT_TRUE(sameSegment(colouredSegment(shown.a, shown.b, colour), scene.segments[s]))
        << "segment " << s;
  }
}
