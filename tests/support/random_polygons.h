#pragma once

// Seeded random point sets, every kind the tests draw polygons from: each draws n points
// from a generator the test seeds, so that a failure names a seed that brings it back.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geometry/primitives.h"

namespace random_points {

using Points = std::vector<Point>;

// A kind of point set by its name, for a failure's message.
struct Kind {
  const char* name;
  Points (*make)(std::mt19937& rng, int n);
};

// Floats anywhere in [-100, 100).
inline Points anywhere(std::mt19937& rng, int n) {
  Points points;
  for (int k = 0; k < n; ++k) {
    std::uniform_real_distribution<float> c(-100, 100);
    points.push_back(Point(c(rng), c(rng)));
  }
  return points;
}

// On the 5 x 5 grid from (0, 0): collinear runs, and points typed twice.
inline Points onGridOf5(std::mt19937& rng, int n) {
  Points points;
  for (int k = 0; k < n; ++k) {
    std::uniform_int_distribution<int> c(0, 4);
    points.push_back(Point(static_cast<float>(c(rng)), static_cast<float>(c(rng))));
  }
  return points;
}

// The same on the 6 x 6 grid, drawn as rng() % 6.
inline Points onGridOf6(std::mt19937& rng, int n) {
  Points points(n);
  for (Point& p : points) {
    p = Point(static_cast<float>(rng() % 6), static_cast<float>(rng() % 6));
  }
  return points;
}

// Within a thousandth of y = x / 2, x in [-1000, 1000): passes find no ear.
inline Points withinAHairOfALine(std::mt19937& rng, int n) {
  Points points;
  for (int k = 0; k < n; ++k) {
    std::uniform_real_distribution<float> x(-1000, 1000), off(-1e-3f, 1e-3f);
    const float at = x(rng);
    points.push_back(Point(at, 0.5f * at + off(rng)));
  }
  return points;
}

// Integers in [-500, 500]: every float difference and product is exact.
inline Points integers(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> coordinate(-500, 500);
  Points points;
  for (int k = 0; k < n; ++k) {
    points.emplace_back(static_cast<float>(coordinate(rng)), static_cast<float>(coordinate(rng)));
  }
  return points;
}

// Integers in [0, 1000], about as many pixels as the window has.
inline Points integersUpTo1000(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> coordinate(0, 1000);
  Points points;
  for (int k = 0; k < n; ++k) {
    points.emplace_back(static_cast<float>(coordinate(rng)), static_cast<float>(coordinate(rng)));
  }
  return points;
}

// Integers within two of a line across the whole range: every direction from the
// leftmost point is nearly the same, and every triangle is thin.
inline Points nearALine(std::mt19937& rng, int n) {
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
inline Points nearALineInFloats(std::mt19937& rng, int n) {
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
inline Points nearlyOnARay(std::mt19937& rng, int n) {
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
inline Points fan(std::mt19937& rng, int n) {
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

}  // namespace random_points

struct RandomPolygon {
  std::string name;  // its kind, seed and size, for a failure's message
  std::vector<Point> points;
};

// For each seed 1 to seedsPerKind, 3 to 100 points of each kind: anywhere, on a 5 x 5
// grid (collinear runs, points typed twice), and within a hair of a line, where passes
// find no ear. Mostly small polygons, every tenth one up to the table's size.
inline std::vector<RandomPolygon> randomPolygons(unsigned seedsPerKind) {
  const random_points::Kind kinds[] = {
      {"anywhere", random_points::anywhere},
      {"on a 5 x 5 grid", random_points::onGridOf5},
      {"near a line", random_points::withinAHairOfALine},
  };
  std::vector<RandomPolygon> polygons;
  for (const random_points::Kind& kind : kinds) {
    for (unsigned seed = 1; seed <= seedsPerKind; ++seed) {
      std::mt19937 rng(seed);
      const int n =
          seed % 10 == 0 ? 3 + static_cast<int>(rng() % 98) : 3 + static_cast<int>(rng() % 14);
      RandomPolygon polygon;
      polygon.name = std::string(kind.name) + ", seed " + std::to_string(seed) + ", " +
                     std::to_string(n) + " points";
      polygon.points = kind.make(rng, n);
      polygons.push_back(std::move(polygon));
    }
  }
  return polygons;
}
