#pragma once

#include <cstdint>

// What the ear test decided for a candidate a-b, and why: the first of its three tests
// that failed, in the order it runs them, or none. Plain data, so that the
// triangulation record can keep one for every flag in fixed arrays.
enum class VerdictKind : std::int8_t {
  DIAGONAL,   // every test passed: a-b is a diagonal
  CONE_AT_A,  // a-b does not start into the polygon's inside at a
  CONE_AT_B,  // nor at b (the cone at a passed)
  CROSSING,   // both cones passed, but the edge from `edge` to next(edge) blocks it
};

struct DiagonalVerdict {
  VerdictKind kind = VerdictKind::DIAGONAL;
  std::int16_t edge = -1;  // for CROSSING: the first blocking edge's start, in table order

  bool diagonal() const { return kind == VerdictKind::DIAGONAL; }
};
