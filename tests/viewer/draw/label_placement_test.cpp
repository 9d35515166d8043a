// Where labels go when they would cover one another: the replay's steps and the
// picture's l labels of real console runs, as they would land in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "scene/triangulation_record.h"
#include "tests/support/console_run.h"
#include "tests/support/random_polygons.h"
#include "viewer/draw/labels.h"
#include "viewer/replay/step_contents.h"

namespace {

constexpr int WIDTH = 1024, HEIGHT = 700;

// Stand-ins for the bitmap fonts: no narrower than their digits and brackets.
int smallWidth(const std::string& s) {
  return 7 * static_cast<int>(s.size());
}
int largeWidth(const std::string& s) {
  return 10 * static_cast<int>(s.size());
}
const LabelFont SMALL{9, 2, smallWidth};
const LabelFont LARGE{14, 4, largeWidth};

// n integer points in [0, 1000] as console input.
std::string randomPolygon(int n, unsigned seed) {
  std::mt19937 random(seed);
  std::string input = std::to_string(n) + "\n";
  for (const Point& p : random_points::integersUpTo1000(random, n)) {
    input +=
        std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + "\n";
  }
  return input;
}

// The ordered points fitted into the window, scaled by `zoom` about its middle, as a
// view of them would show them.
struct Fit {
  float minX = 0, minY = 0;
  double scale = 1, zoom = 1;
  void to(Point p, int& x, int& y) const {
    const double fx = 62 + (p.x - minX) * scale, fy = 50 + (p.y - minY) * scale;
    x = static_cast<int>(std::floor(WIDTH / 2 + (fx - WIDTH / 2) * zoom));
    y = static_cast<int>(std::floor(HEIGHT / 2 + (fy - HEIGHT / 2) * zoom));
  }
};

Fit fitOrdered(double zoom) {
  const OrderingRecord& o = triangulationRecord.ordering;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (int i = 0; i < o.count; ++i) {
    const Point p = orderedPoint(o, i);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, std::min(900.0 / (maxX - minX + 1), 600.0 / (maxY - minY + 1)), zoom};
}

int distinctPoints(const std::vector<LabelAnchor>& anchors) {
  std::vector<std::pair<float, float>> points;
  for (const LabelAnchor& a : anchors) {
    points.push_back({a.at.x, a.at.y});
  }
  std::sort(points.begin(), points.end());
  return static_cast<int>(std::unique(points.begin(), points.end()) - points.begin());
}

// No two patches share a pixel, and a leader runs from its own point to its own patch.
void expectApart(const std::vector<LabelAnchor>& anchors, const std::vector<PlacedLabel>& placed,
                 const std::string& what) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      ASSERT_FALSE(overlaps(placed[i].patch, placed[j].patch))
          << what << ": \"" << placed[i].text << "\" over \"" << placed[j].text << "\"";
    }
    const PlacedLabel& l = placed[i];
    if (l.leader) {
      const LabelAnchor& a = anchors[static_cast<std::size_t>(l.anchor)];
      EXPECT_EQ(l.fromX, a.x) << what;
      EXPECT_EQ(l.fromY, a.y) << what;
      EXPECT_TRUE(l.toX >= l.patch.x && l.toX < l.patch.x + l.patch.width && l.toY >= l.patch.y &&
                  l.toY < l.patch.y + l.patch.height)
          << what << ": the leader ends on the patch";
    }
  }
}

// Every step that labels its vertices or numbers its diagonals, and the l labels of the
// picture, in both fonts: nothing overprints, and in the window's first view every
// point gets its label.
TEST(LabelPlacement, NoTwoLabelsOverlapOverRandomPolygons) {
  for (int n : {60, 100}) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      runOn(randomPolygon(n, seed));
      for (double zoom : {1.0, 0.05}) {
        const Fit fit = fitOrdered(zoom);
        std::vector<std::vector<LabelAnchor>> sets;
        std::vector<LabelAnchor> picture;  // l in the picture
        const OrderingRecord& o = triangulationRecord.ordering;
        for (int i = 0; i < o.count; ++i) {
          LabelAnchor a{orderedPoint(o, i), 0, 0, LABEL_OFFSET, labelText(i, o.order[i])};
          fit.to(a.at, a.x, a.y);
          picture.push_back(a);
        }
        sets.push_back(picture);
        const int steps = stepCount(triangulationRecord);
        for (int s : {0, 1, 2, FIRST_PASS_STEP, steps / 2, steps - 2, steps - 1}) {
          const ReplayStep step = replayStep(triangulationRecord, s);
          std::vector<LabelAnchor> anchors;
          for (const StepVertex& v : step.vertices) {
            if (!v.label.empty()) {
              anchors.push_back({v.point, 0, 0, 11, v.label});
            }
          }
          for (const StepNumber& num : step.numbers) {
            anchors.push_back({num.at, 0, 0, 3, num.text});
          }
          for (LabelAnchor& a : anchors) {
            fit.to(a.at, a.x, a.y);
          }
          sets.push_back(anchors);
        }
        for (std::size_t k = 0; k < sets.size(); ++k) {
          for (const LabelFont* font : {&SMALL, &LARGE}) {
            const std::string what = std::to_string(n) + " vertices, seed " + std::to_string(seed) +
                                     ", zoom " + std::to_string(zoom) + ", set " +
                                     std::to_string(k) + (font == &LARGE ? ", large" : "");
            const std::vector<PlacedLabel> placed = placeLabels(sets[k], WIDTH, HEIGHT, *font);
            expectApart(sets[k], placed, what);
            if (zoom == 1.0) {
              EXPECT_EQ(static_cast<int>(placed.size()), distinctPoints(sets[k])) << what;
            }
          }
        }
      }
    }
  }
}

TEST(LabelPlacement, CoincidentPointsShareOneLabel) {
  const std::vector<LabelAnchor> anchors = {
      {Point(1, 1), 100, 100, LABEL_OFFSET, "0"},
      {Point(5, 5), 300, 300, LABEL_OFFSET, "1"},
      {Point(1, 1), 100, 100, LABEL_OFFSET, "2"},
  };
  const std::vector<PlacedLabel> placed = placeLabels(anchors, WIDTH, HEIGHT, SMALL);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].text, "0, 2");
  EXPECT_EQ(placed[0].anchor, 0);
  EXPECT_EQ(placed[1].text, "1");
  EXPECT_EQ(placed[1].anchor, 1);
}

// Points a pixel apart: the first label keeps its place right of and above its point,
// the next ones take the other sides, and once those are taken the rest go further
// out, each with a leader.
TEST(LabelPlacement, ACrowdedLabelMovesToAnotherSideThenFurtherOut) {
  std::vector<LabelAnchor> anchors;
  for (int k = 0; k < 12; ++k) {
    anchors.push_back({Point(static_cast<float>(k), 0), 500 + k % 2, 300, LABEL_OFFSET,
                       std::to_string(k) + " (" + std::to_string(k + 1) + ".)"});
  }
  const std::vector<PlacedLabel> placed = placeLabels(anchors, WIDTH, HEIGHT, SMALL);
  ASSERT_EQ(placed.size(), anchors.size());
  expectApart(anchors, placed, "twelve points a pixel apart");
  EXPECT_EQ(placed[0].x, 500 + LABEL_OFFSET);
  EXPECT_EQ(placed[0].y, 300 + LABEL_OFFSET);
  EXPECT_FALSE(placed[0].leader);
  EXPECT_LT(placed[1].x, 500) << "the second goes left";
  EXPECT_FALSE(placed[1].leader);
  EXPECT_TRUE(placed.back().leader) << "the twelfth needs a leader";
}

// A box to keep clear (the replay's caption panel) takes no label: one just below it
// whose place beside its point runs into the box goes to another side, clear of it.
TEST(LabelPlacement, NoLabelOverABoxKeptClear) {
  const PixelRect panel{4, 600, 600, 96};
  std::vector<LabelAnchor> anchors;
  for (int x = 20; x < 600; x += 60) {
    anchors.push_back({Point(static_cast<float>(x), 0), x, 596, LABEL_OFFSET, std::to_string(x)});
  }
  const std::vector<PlacedLabel> free = placeLabels(anchors, WIDTH, HEIGHT, LARGE);
  ASSERT_TRUE(std::any_of(free.begin(), free.end(), [&](const PlacedLabel& l) {
    return overlaps(l.patch, panel);
  })) << "beside its point each label would run into the box";
  const std::vector<PlacedLabel> placed = placeLabels(anchors, WIDTH, HEIGHT, LARGE, {panel});
  EXPECT_EQ(placed.size(), anchors.size());
  for (const PlacedLabel& l : placed) {
    EXPECT_FALSE(overlaps(l.patch, panel)) << l.text << " at " << l.x << ", " << l.y;
  }
}

}  // namespace
