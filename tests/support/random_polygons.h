#pragma once

// Seeded random polygons for the tests that walk whole records.
#include <random>
#include <string>
#include <vector>

#include "geometry/primitives.h"

struct RandomPolygon {
  std::string name;  // its kind, seed and size, for a failure's message
  std::vector<Point> points;
};

// For each seed 1 to seedsPerKind, 3 to 100 points of each kind: anywhere, on a 5 x 5
// grid (collinear runs, points typed twice), and within a hair of a line, where passes
// find no ear. Mostly small polygons, every tenth one up to the table's size.
inline std::vector<RandomPolygon> randomPolygons(unsigned seedsPerKind) {
  struct Kind {
    const char* name;
    Point (*point)(std::mt19937&);
  };
  const Kind kinds[] = {
      {"anywhere",
       [](std::mt19937& rng) {
         std::uniform_real_distribution<float> c(-100, 100);
         return Point(c(rng), c(rng));
       }},
      {"on a 5 x 5 grid",
       [](std::mt19937& rng) {
         std::uniform_int_distribution<int> c(0, 4);
         return Point(static_cast<float>(c(rng)), static_cast<float>(c(rng)));
       }},
      {"near a line",
       [](std::mt19937& rng) {
         std::uniform_real_distribution<float> x(-1000, 1000), off(-1e-3f, 1e-3f);
         const float at = x(rng);
         return Point(at, 0.5f * at + off(rng));
       }},
  };
  std::vector<RandomPolygon> polygons;
  for (const Kind& kind : kinds) {
    for (unsigned seed = 1; seed <= seedsPerKind; ++seed) {
      std::mt19937 rng(seed);
      const int n =
          seed % 10 == 0 ? 3 + static_cast<int>(rng() % 98) : 3 + static_cast<int>(rng() % 14);
      RandomPolygon polygon;
      polygon.name = std::string(kind.name) + ", seed " + std::to_string(seed) + ", " +
                     std::to_string(n) + " points";
      for (int k = 0; k < n; ++k) {
        polygon.points.push_back(kind.point(rng));
      }
      polygons.push_back(std::move(polygon));
    }
  }
  return polygons;
}
