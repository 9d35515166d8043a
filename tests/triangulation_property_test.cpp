// An independent check of whole triangulations: random point sets in general position
// go through the ordering and the ear clipping, and the result is judged in double
// precision from the scene alone.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "fixtures.h"
#include "geometry/orientation.h"
#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "record_check.h"
#include "trace.h"

namespace {

struct P {
  double x, y;
};

// Twice the signed area of the triangle, positive when c lies left of the line from a to b: (0,0),
// (1,0), (0,1) gives 1.
double turn(P a, P b, P c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool same(P a, P b) {
  return a.x == b.x && a.y == b.y;
}

// Proper crossing: the interiors meet at one point; shared ends do not count.
bool crossProperly(P a, P b, P c, P d) {
  if (same(a, c) || same(a, d) || same(b, c) || same(b, d)) {
    return false;
  }
  // Each segment's ends must lie strictly on opposite sides of the other. An end that only touches
  // gives a product of 0, which does not count.
  return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

// The shoelace sum, positive for a counter-clockwise outline; the unit square gives 1.
double area(const std::vector<P>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const P a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// Integer coordinates keep every float product exact; no three points on one line.
std::vector<Point> generalPosition(std::mt19937& rng, int n) {
  // Differences reach 1000 and their products 1000000, well below 2^24, up to which float holds
  // every integer.
  std::uniform_int_distribution<int> coordinate(-500, 500);
  std::vector<Point> points;
  while (static_cast<int>(points.size()) < n) {
    const Point p(static_cast<float>(coordinate(rng)), static_cast<float>(coordinate(rng)));
    bool ok = true;
    for (std::size_t i = 0; i < points.size() && ok; ++i) {
      for (std::size_t j = i + 1; j < points.size() && ok; ++j) {
        ok = orientation(points[i], points[j], p) != 0;
      }
      // Needed while there is a single earlier point: no pair exists then, so the orientation test
      // cannot reject a duplicate.
      ok = ok && !(points[i].x == p.x && points[i].y == p.y);
    }
    if (ok) {
      points.push_back(p);
    }
  }
  return points;
}

void checkTriangulation(int n, unsigned seed) {
  std::mt19937 rng(seed);
  loadTable(generalPosition(rng, n));
  orderVertices();
  std::vector<P> polygon;
  // The outline's n edges go in before the clipping, so the diagonals start at index n. For n = 5
  // that is 5 edges and 2 diagonals, 7 segments or 2n - 3.
  for (int i = 0; i < n; ++i) {
    polygon.push_back({pointAt(i).x, pointAt(i).y});
    addSegment(Segment(pointAt(i), pointAt(next(i))), BLACK);
  }
  Trace trace;
  clipEars(trace.file());
  expectRecordMatches(trace.text(), "random set");

  ASSERT_GT(area(polygon), 0) << "ordering must give a counter-clockwise polygon";
  ASSERT_EQ(scene.segments.size(), static_cast<std::size_t>(2 * n - 3)) << "n - 3 diagonals";

  // Replay the cuts: each diagonal must be the base of an ear of what remains.
  std::vector<P> remaining = polygon;
  double triangles = 0;
  for (std::size_t k = n; k < scene.segments.size(); ++k) {
    const P d{scene.segments[k].a.x, scene.segments[k].a.y};
    const P c{scene.segments[k].b.x, scene.segments[k].b.y};
    const std::size_t m = remaining.size();
    // m stands for "not found", since valid indices end at m - 1.
    std::size_t ear = m;
    for (std::size_t i = 0; i < m; ++i) {
      // The direction counts: a diagonal runs from the ear's predecessor to its successor.
      if (same(remaining[(i + m - 1) % m], d) && same(remaining[(i + 1) % m], c)) {
        ear = i;
      }
    }
    ASSERT_LT(ear, m) << "diagonal " << k - n << " is no ear's base";
    const double t = turn(d, remaining[ear], c);
    ASSERT_GT(t, 0) << "ear triangle lies outside";
    triangles += t / 2;
    // Tested against the whole original outline, not just what remains after earlier cuts.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      ASSERT_FALSE(crossProperly(d, c, polygon[i], polygon[(i + 1) % polygon.size()]))
          << "diagonal crosses the outline";
    }
    for (std::size_t j = n; j < k; ++j) {
      const P e{scene.segments[j].a.x, scene.segments[j].a.y};
      const P f{scene.segments[j].b.x, scene.segments[j].b.y};
      ASSERT_FALSE(crossProperly(d, c, e, f)) << "diagonals cross";
    }
    // Dropping the ear's tip makes the diagonal an edge of the remaining polygon, on which the
    // next cut is judged. After n - 3 cuts a triangle is left.
    remaining.erase(remaining.begin() + static_cast<long>(ear));
  }
  ASSERT_EQ(remaining.size(), 3u);
  triangles += area(remaining);
  EXPECT_NEAR(triangles, area(polygon), 1e-9 * area(polygon)) << "n - 2 triangles cover it";
}

TEST(Triangulation, RandomPointSetsInGeneralPosition) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    // Sizes run from 4 (seed 37) to 40 (seed 36).
    const int n = 4 + static_cast<int>(seed % 37);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", n " << n);
    checkTriangulation(n, seed);
    // A failed ASSERT returns only from checkTriangulation, so the loop has to stop itself.
    if (HasFatalFailure()) {
      return;
    }
  }
}

TEST(Triangulation, FullTable) {
  checkTriangulation(MAX_VERTICES, 2024);
}

}  // namespace
