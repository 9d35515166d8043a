// An independent check of whole triangulations: point sets in general position go
// through the ordering and the ear clipping, and the result is judged exactly from the
// scene alone (tests/support/checks/triangulation_check.h). Besides general sets, slivers:
// points near a line, nearly on one ray from the pivot, and fans of nearly equal
// directions, where a crossing at a shallow angle is easy to miss and rounding decides
// the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tests/support/checks/record_check.h"
#include "tests/support/checks/triangulation_check.h"
#include "tests/support/checks/verdict_check.h"
#include "tests/support/fixtures.h"
#include "tests/support/trace.h"

namespace {

using Points = std::vector<Point>;

// Integer coordinates: every float difference and product is exact.
Points integers(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> coordinate(-500, 500);
  Points points;
  for (int k = 0; k < n; ++k) {
    points.emplace_back(static_cast<float>(coordinate(rng)), static_cast<float>(coordinate(rng)));
  }
  return points;
}

// Integers within two of a line across the whole range: every direction from the
// leftmost point is nearly the same, and every triangle is thin.
Points nearALine(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> along(-1000, 1000), off(-2, 2);
  std::uniform_real_distribution<double> slope(-0.9, 0.9);
  const double a = slope(rng);
  Points points;
  for (int k = 0; k < n; ++k) {
    const int x = along(rng);
    points.emplace_back(static_cast<float>(x), static_cast<float>(std::lround(a * x) + off(rng)));
  }
  return points;
}

// The same in floats: within a hundredth of a line.
Points nearALineInFloats(std::mt19937& rng, int n) {
  std::uniform_real_distribution<float> along(-1000, 1000), off(-1e-2f, 1e-2f), slope(-2, 2);
  const float a = slope(rng), b = along(rng);
  Points points;
  for (int k = 0; k < n; ++k) {
    const float x = along(rng);
    points.emplace_back(x, a * x + b + off(rng));
  }
  return points;
}

// Two points in three within one of a ray from the leftmost point (integers), the rest
// anywhere to its right.
Points nearlyOnARay(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> step(1, 9), signs(0, 1), times(1, 100), off(-1, 1);
  std::uniform_int_distribution<int> x(-990, 1000), y(-1000, 1000);
  const int dx = step(rng), dy = step(rng) * (signs(rng) ? 1 : -1);
  const int scale = 1000 / std::max(dx, std::abs(dy)) / 100;  // keeps the ray in range
  Points points{{-1000, 0}};
  for (int k = 1; k < n; ++k) {
    if (k % 3 == 0) {
      points.emplace_back(static_cast<float>(x(rng)), static_cast<float>(y(rng)));
    } else {
      const int t = times(rng) * std::max(scale, 1);
      points.emplace_back(static_cast<float>(-1000 + t * dx + off(rng)),
                          static_cast<float>(t * dy + off(rng)));
    }
  }
  return points;
}

// Directions from the leftmost point a few millionths of a radian apart, at any
// distance (floats).
Points fan(std::mt19937& rng, int n) {
  std::uniform_real_distribution<double> start(-1.5, 1.4), length(1, 1000);
  const double theta = start(rng);
  Points points{{-3, 7}};
  for (int k = 1; k < n; ++k) {
    const double a = theta + k * 3e-6, r = length(rng);
    points.emplace_back(static_cast<float>(-3 + r * std::cos(a)),
                        static_cast<float>(7 + r * std::sin(a)));
  }
  return points;
}

// Orders and clips the points as the console phase does; the fault, or "".
std::string faultOfTriangulating(const Points& points) {
  loadTable(points);
  Trace trace;
  orderAndClip(trace.file());
  expectRecordMatches(trace.text(), "random set");
  // Every verdict the record keeps is isDiagonal's, on the table of its moment.
  EXPECT_EQ(check::recordVerdictsFault(triangulationRecord), "");
  return check::triangulationFault(points, scene.segments);
}

TEST(Triangulation, PointSetsInGeneralPosition) {
  struct Case {
    const char* name;
    Points (*make)(std::mt19937&, int);
  };
  const Case cases[] = {
      {"integers", integers},
      {"near a line", nearALine},
      {"near a line, in floats", nearALineInFloats},
      {"nearly on one ray", nearlyOnARay},
      {"fan of near-equal directions", fan},
  };
  for (const Case& c : cases) {
    int checked = 0;
    for (unsigned seed = 1; seed <= 600; ++seed) {
      std::mt19937 rng(seed);
      const int n = 4 + static_cast<int>(seed % 37);
      const Points points = c.make(rng, n);
      if (!check::generalPosition(points)) {
        continue;
      }
      ++checked;
      const std::string fault = faultOfTriangulating(points);
      ASSERT_EQ(fault, "") << c.name << ", seed " << seed << ", n " << n;
    }
    EXPECT_GE(checked, 100) << c.name << ": too few sets in general position";
  }
}

// The table's full size; slivers of a hundred points are seldom in general position.
TEST(Triangulation, FullTables) {
  std::mt19937 rng(2024);
  for (Points (*make)(std::mt19937&, int) : {integers, fan}) {
    Points points;
    do {
      points = make(rng, MAX_VERTICES);
    } while (!check::generalPosition(points));
    EXPECT_EQ(faultOfTriangulating(points), "");
  }
}

}  // namespace
