// The verdict picture's geometry, without GL: the candidate in dashes, the failed cone
// as a fine fan, the meeting mark of a crossing on both lines, and the labels beside
// their points, centred where they stand straight across, on patches with their margin,
// further out with a leader only when crowded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "viewer/draw/labels.h"
#include "viewer/replay/selection.h"

namespace {

double length(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// How far p lies from the line through a and b.
double offLine(Point p, Point a, Point b) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length(a, b);
}

// The first vertex of the outline step whose verdict is of the kind.
Explanation firstOfKind(VerdictKind kind) {
  for (int i = 0; i < selectableCount(triangulationRecord, 2); ++i) {
    const Explanation e = explainVertex(triangulationRecord, 2, i);
    if (e.kind == kind) {
      return e;
    }
  }
  ADD_FAILURE() << "no vertex of that kind";
  return Explanation{};
}

TEST(VerdictPicture, CandidateConeAndMeeting) {
  struct Case {
    const char* name;
    std::string input;
    VerdictKind kind;
  };
  const Case cases[] = {
      {"a crossing", example("crossing.txt"), VerdictKind::CROSSING},
      {"a cone", example("crossing.txt"), VerdictKind::CONE_AT_A},
      // (408,0)-(1,128) crosses (23,121)-(119,91) at 0.10 degrees, which the tolerant
      // test calls parallel: the mark goes where the lines meet.
      {"a crossing at 0.10 degrees", "6\n408 0\n292 36\n119 91\n23 121\n0 130\n1 128\n",
       VerdictKind::CROSSING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runOn(c.input);
    const Explanation e = firstOfKind(c.kind);
    // The candidate in 8 dashes of a fifteenth of it each, a fifteenth apart.
    ASSERT_EQ(e.dashes.size(), 8u);
    const Point a = e.dashes.front().a, b = e.dashes.back().b;
    const double piece = length(a, b) / 15;
    for (std::size_t k = 0; k < e.dashes.size(); ++k) {
      EXPECT_NEAR(length(e.dashes[k].a, e.dashes[k].b), piece, 1e-4 * piece) << k;
      if (k > 0) {
        EXPECT_NEAR(length(e.dashes[k - 1].b, e.dashes[k].a), piece, 1e-4 * piece) << k;
      }
    }
    if (c.kind == VerdictKind::CROSSING) {
      // On the candidate and on the edge, inside both.
      EXPECT_LT(offLine(e.meeting, a, b), 1e-3);
      EXPECT_LT(offLine(e.meeting, e.edge.a, e.edge.b), 1e-3);
      const double along = length(e.edge.a, e.meeting), edge = length(e.edge.a, e.edge.b);
      EXPECT_GT(along, 1e-3 * edge) << "not at the edge's start";
      EXPECT_LE(along, edge * (1 + 1e-6));
    } else {
      // A fan of pieces no wider than a sixteenth of a half turn, all of one radius.
      ASSERT_FALSE(e.coneFan.empty());
      const Point apex = e.coneFan[0];
      const double r = length(apex, e.coneFan[1]);
      for (std::size_t k = 0; k + 2 < e.coneFan.size(); k += 3) {
        const double turn = std::atan2(e.coneFan[k + 2].y - apex.y, e.coneFan[k + 2].x - apex.x) -
                            std::atan2(e.coneFan[k + 1].y - apex.y, e.coneFan[k + 1].x - apex.x);
        EXPECT_LE(std::remainder(turn, 2 * M_PI), M_PI / 16 + 1e-6) << k;
        EXPECT_NEAR(length(apex, e.coneFan[k + 2]), r, 1e-4 * r) << k;
      }
    }
  }
}

int width7(const std::string& s) {
  return 7 * static_cast<int>(s.size());
}
const LabelFont FONT{9, 2, width7};

TEST(VerdictPicture, Labels) {
  struct Want {
    int x, y;
    bool leader;
  };
  struct Case {
    const char* name;
    std::vector<LabelAnchor> anchors;
    std::vector<Want> want;
  };
  const auto anchor = [](int x, int y, const char* text) {
    return LabelAnchor{Point(static_cast<float>(x), static_cast<float>(y)), x, y, LABEL_OFFSET,
                       text};
  };
  std::vector<LabelAnchor> crowd;
  for (int k = 0; k < 8; ++k) {
    crowd.push_back(anchor(500, 300 + (k % 2), std::to_string(k).c_str()));
    crowd.back().at = Point(static_cast<float>(k), 0);
  }
  const Case cases[] = {
      {"beside its point", {anchor(500, 300, "0 (1.)")}, {{507, 307, false}}},
      // Beside the point even where that runs off the window: no leader, not moved.
      {"at the window's top right corner", {anchor(1020, 695, "3 (4.)")}, {{1027, 702, false}}},
      {"at the window's bottom left corner", {anchor(2, 3, "3 (4.)")}, {{9, 10, false}}},
      // Eight labels of 7-pixel texts on one pixel's crowd, 7 pixels out: the four
      // corners, then straight above and below, centred on the point (500 - 7 / 2),
      // the sides' patches being taken; then the next ring out, 13 pixels further, with
      // leaders.
      {"a crowd",
       crowd,
       {{507, 307, false},
        {486, 308, false},
        {507, 284, false},
        {486, 285, false},
        {497, 307, false},
        {497, 285, false},
        {520, 320, true},
        {473, 321, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlacedLabel> placed = placeLabels(c.anchors, 1024, 700, FONT);
    ASSERT_EQ(placed.size(), c.want.size());
    for (std::size_t k = 0; k < placed.size(); ++k) {
      const PlacedLabel& l = placed[k];
      EXPECT_EQ(l.x, c.want[k].x) << k;
      EXPECT_EQ(l.y, c.want[k].y) << k;
      EXPECT_EQ(l.leader, c.want[k].leader) << k;
      // The patch: the text's box and a margin on every side.
      EXPECT_EQ(l.patch.x, l.x - LABEL_PATCH_MARGIN) << k;
      EXPECT_EQ(l.patch.y, l.y - FONT.descent - LABEL_PATCH_MARGIN) << k;
      EXPECT_EQ(l.patch.width, width7(l.text) + 2 * LABEL_PATCH_MARGIN) << k;
      EXPECT_EQ(l.patch.height, FONT.ascent + FONT.descent + 2 * LABEL_PATCH_MARGIN) << k;
    }
  }
}

}  // namespace
