#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "geometry/intersection.h"
#include "geometry/orientation.h"

namespace {

TEST(Cross, ComponentsAndColour) {
  Point u(1, 0, 0), v(0, 1, 0);
  // Neither operand is black, so a result that took its colour from one of them would fail the
  // BLACK check below.
  u.colour = RED;
  v.colour = ORANGE;
  const Point w = cross(u, v);
  EXPECT_EQ(w.x, 0);
  EXPECT_EQ(w.y, 0);
  EXPECT_EQ(w.z, 1);
  EXPECT_EQ(w.colour, BLACK);

  // By hand: x = 2 * 6 - 3 * 5 = -3, y = 3 * 4 - 1 * 6 = 6, z = 1 * 5 - 2 * 4 = -3. With the y
  // term's operands reversed it would be -6.
  const Point r = cross(Point(1, 2, 3), Point(4, 5, 6));
  EXPECT_EQ(r.x, -3);
  EXPECT_EQ(r.y, 6);
  EXPECT_EQ(r.z, -3);
}

TEST(Primitives, DefaultsAndSegmentColour) {
  Point p(1, 2, 3);
  EXPECT_EQ(p.colour, BLACK);
  EXPECT_EQ(Point().x, 0);
  // Coloured before the segment is built: both ends must carry the point's ORANGE, while the
  // segment's own colour still starts BLACK.
  p.colour = ORANGE;
  const Segment s(p, p);
  EXPECT_EQ(s.colour, BLACK);
  EXPECT_EQ(s.a.colour, ORANGE);
  EXPECT_EQ(s.b.colour, ORANGE);
}

TEST(IntersectSegments, Classification) {
  struct Case {
    const char* name;
    Segment s1, s2;
    SegmentContact want;
    float x = 0, y = 0;  // meeting point, for CROSSING
  };
  using C = SegmentContact;
  // Argument order matters for collinear segments that share just an end: (0,0)-(1,0) followed by
  // (1,0)-(2,0) is NONE, but the same two swapped are OVERLAP. Both answers are pinned here.
  const Case cases[] = {
      {"crossing diagonals", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, C::CROSSING, 1, 1},
      // Halfway along s1 but a quarter of the way along s2: each meeting coordinate
      // needs s1's own parameter.
      {"crossing off the middle of s2", {{0, 0}, {2, 2}}, {{1, 0}, {1, 4}}, C::CROSSING, 1, 1},
      {"meet at an end", {{0, 0}, {2, 0}}, {{2, 0}, {2, 5}}, C::CROSSING, 2, 0},
      {"meet at both starts", {{0, 0}, {2, 0}}, {{0, 0}, {0, 5}}, C::CROSSING, 0, 0},
      {"lines meet outside", {{0, 0}, {2, 0}}, {{3, 1}, {3, 5}}, C::NONE},
      {"beyond s1 only", {{0, 0}, {2, 0}}, {{3, -1}, {3, 5}}, C::NONE},
      {"parallel apart", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, C::NONE},
      {"overlap", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, C::OVERLAP},
      {"overlap, ends reversed", {{2, 0}, {0, 0}}, {{3, 0}, {1, 0}}, C::OVERLAP},
      {"contained", {{0, 0}, {4, 0}}, {{1, 0}, {2, 0}}, C::OVERLAP},
      {"collinear apart", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, C::NONE},
      {"touch: s2 starts where s1 ends", {{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, C::NONE},
      {"touch: s2 ends where s1 starts", {{1, 0}, {2, 0}}, {{0, 0}, {1, 0}}, C::OVERLAP},
      {"vertical, compared on y", {{0, 0}, {0, 2}}, {{0, 1}, {0, 3}}, C::OVERLAP},
      {"vertical apart", {{0, 0}, {0, 1}}, {{0, 2}, {0, 3}}, C::NONE},
      {"skew lines", {{0, 0, 0}, {2, 2, 0}}, {{0, 2, 1}, {2, 0, 1}}, C::NOT_COPLANAR},
      {"zero length on the line", {{1, 1}, {1, 1}}, {{0, 0}, {5, 5}}, C::OVERLAP},
      {"zero length off the range", {{1, 1}, {1, 1}}, {{7, 0}, {9, 0}}, C::NONE},
      // The tolerance is relative: a crossing at a very small angle counts as parallel,
      // and a tiny offset from the line counts as on it, at any scale.
      {"small angle is parallel", {{0, 0}, {10, 0}}, {{0, -0.001f}, {10, 0.001f}}, C::NONE},
      {"small angle, scaled up", {{0, 0}, {10000, 0}}, {{0, -1}, {10000, 1}}, C::NONE},
      {"tiny offset is on the line", {{0, 0}, {10, 0}}, {{5, 1e-4f}, {15, 1e-4f}}, C::OVERLAP},
      {"wider angle crosses", {{0, 0}, {10, 0}}, {{0, -1}, {10, 1}}, C::CROSSING, 5, 0},
  };
  for (const Case& c : cases) {
    // No case meets at a coordinate of -7, so a value left from here shows that the call did not
    // write it.
    float out[2] = {-7, -7};
    EXPECT_EQ(intersectSegments(c.s1, c.s2, out), c.want) << c.name;
    if (c.want == C::CROSSING) {
      EXPECT_EQ(out[0], c.x) << c.name;
      EXPECT_EQ(out[1], c.y) << c.name;
    } else {
      EXPECT_EQ(out[0], -7) << c.name << ": out must stay untouched";
      EXPECT_EQ(out[1], -7) << c.name << ": out must stay untouched";
    }
  }
}

// The ear test asks crossInPlane instead of intersectSegments; for points in z = 0 the
// two must agree on every input, degenerate and non-finite ones included.
TEST(CrossInPlane, AgreesWithIntersectSegmentsInThePlane) {
  // Only CROSSING counts as true; NONE, OVERLAP and NOT_COPLANAR all fold into false. out is never
  // read here, so it needs no starting value.
  auto agree = [](Point p1, Point p2, Point p3, Point p4) {
    float out[2];
    const bool general =
        intersectSegments(Segment(p1, p2), Segment(p3, p4), out) == SegmentContact::CROSSING;
    return general == crossInPlane(p1, p2, p3, p4);
  };
  // Every arrangement of four points on a 3 x 3 grid: touching, collinear, parallel,
  // shared and repeated ends.
  for (int code = 0; code < 6561; ++code) {
    int c = code;
    float v[8];
    for (float& x : v) {
      x = static_cast<float>(c % 3);
      c /= 3;
    }
    ASSERT_TRUE(agree({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]})) << code;
  }
  const float inf = std::numeric_limits<float>::infinity();
  // Signed zeros, values below the smallest normal float, and values whose differences or products
  // overflow: 3e38 - (-1e38) is already infinite.
  const float special[] = {0,      -0.0f, 1,      -1,    0.5f, 3,    1e-40f,        -1e-40f,
                           1e-20f, 1e38f, -1e38f, 3e38f, inf,  -inf, std::nanf(""), 2};
  // The fixed seed makes a failing input come back on the next run with the same standard library.
  std::mt19937 rng(7);
  // Both bounds are inclusive, hence the - 1: 16 entries give indices 0 to 15.
  std::uniform_int_distribution<int> pick(0, sizeof special / sizeof special[0] - 1);
  for (int k = 0; k < 200000; ++k) {
    float v[8];
    for (float& x : v) {
      x = special[pick(rng)];
    }
    ASSERT_TRUE(agree({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}))
        << v[0] << "," << v[1] << " " << v[2] << "," << v[3] << " " << v[4] << "," << v[5] << " "
        << v[6] << "," << v[7];
  }
}

}  // namespace
