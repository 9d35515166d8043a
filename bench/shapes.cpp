/*
 * Builds point sets with whole-number coordinates and writes them as text, the count first and
 * then one "x y" pair per line, the order the console dialogue reads.
 */
#include "shapes.h"

#include <cmath>
#include <cstdio>
#include <random>

std::vector<Point> makeShape(Shape shape, int n) {
  std::vector<Point> points;
  // The fixed seed gives the same points on each call with the same n, so runs stay comparable.
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> coordinate(-1000, 1000);
  for (int k = 0; k < n; ++k) {
    const double angle = 2 * M_PI * k / n;
    // Alternating radii: every other vertex is reflex once ordered.
    const double radius = shape == Shape::DEEP_STAR && k % 2 == 1 ? 300 : 1000;
    if (shape == Shape::RANDOM) {
      points.emplace_back(static_cast<float>(coordinate(rng)), static_cast<float>(coordinate(rng)));
    } else {
      points.emplace_back(static_cast<float>(std::lround(radius * std::cos(angle))),
                          static_cast<float>(std::lround(radius * std::sin(angle))));
    }
  }
  return points;
}

std::string inputFor(const std::vector<Point>& points) {
  std::string text = std::to_string(points.size()) + "\n";
  char line[64];
  for (const Point& p : points) {
    // makeShape's coordinates are whole and at most 1000 in size, so %g's six digits lose nothing.
    std::snprintf(line, sizeof line, "%g %g\n", p.x, p.y);
    text += line;
  }
  return text;
}

const char* shapeName(Shape shape) {
  switch (shape) {
    case Shape::RANDOM:
      return "random";
    case Shape::CONVEX:
      return "convex";
    case Shape::DEEP_STAR:
      return "deep_star";
  }
  return "?";
}
