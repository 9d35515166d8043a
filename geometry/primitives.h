#pragma once

#include <cstdint>

// A colour code names one of ten colours; the viewer maps it to RGB. Fields hold any
// int, so a value outside 0..9 is representable (and then draws in no colour of its own).
using ColourCode = std::int32_t;

constexpr ColourCode RED = 0;
constexpr ColourCode GREEN = 1;
constexpr ColourCode BLUE = 2;
constexpr ColourCode YELLOW = 3;
constexpr ColourCode ORANGE = 4;
constexpr ColourCode MAGENTA = 5;
constexpr ColourCode CYAN = 6;
constexpr ColourCode PURPLE = 7;
constexpr ColourCode WHITE = 8;
constexpr ColourCode BLACK = 9;

// A position, also used as a 3-component vector; the colour takes no part in arithmetic.
struct Point {
  float x = 0;
  float y = 0;
  float z = 0;
  ColourCode colour = BLACK;

  Point() = default;
  Point(float x, float y, float z = 0) : x(x), y(y), z(z) {}
};

// A closed straight piece from a to b. Only the segment's own colour is drawn;
// the ends keep the colours they were built with.
struct Segment {
  Point a;
  Point b;
  ColourCode colour = BLACK;

  Segment() = default;
  Segment(Point a, Point b) : a(a), b(b) {}
};

// An unbounded line through point along direction.
struct Line {
  Point point;
  Point direction;
  ColourCode colour = BLACK;
};

// A circle parallel to the x-y plane, in the plane z = centre.z.
struct Circle {
  Point centre;
  float radius = 0;
  ColourCode colour = BLACK;
};
