#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "geometry/exact_orientation.h"
#include "geometry/intersection.h"
#include "geometry/orientation.h"

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
const float NaN = std::nanf("");

// The same triples through orientation, in float, and orientationSign, exactly: alike
// where float arithmetic is exact, apart where it rounds. No float turn is checked where a
// coordinate or a difference is not finite.
TEST(Orientation, FloatTurnAndExactSign) {
  struct Case {
    const char* name;
    Point p1, p2, p3;
    std::optional<float> turn;  // orientation's
    int sign;                   // orientationSign's
  };
  const Case cases[] = {
      {"left turn", {0, 0}, {1, 0}, {0, 1}, 1, 1},
      {"right turn", {0, 0}, {0, 1}, {1, 0}, -1, -1},
      {"collinear", {0, 0}, {1, 1}, {3, 3}, 0, 0},
      {"two coincide", {2, 2}, {2, 2}, {5, 1}, 0, 0},
      {"z ignored", {0, 0, 7}, {1, 0, -3}, {0, 1, 100}, 1, 1},
      // 4097 * 4097 = 16785409 rounds to 16785408 in float; exact arithmetic gives 8193.
      {"products rounded to float", {0, 0}, {4097, 4096}, {4096, 4097}, 8192, 1},
      // 4097 * 4097 - 4096 * 4098 = 1, which float rounds away to 0.
      {"float says collinear", {0, 0}, {4097, 4096}, {4098, 4097}, 0, 1},
      // 1 - 1e-30 and 2 - 1e-30 round to 1 and 2 in double too: only the rationals see
      // the turn of -1e-30.
      {"double says collinear", {1e-30f, 0}, {1, 1}, {2, 2}, 0, -1},
      {"collinear through a tiny offset", {1e-30f, 1e-30f}, {1, 1}, {2, 2}, 0, 0},
      // The differences (31 bits) are exact in double, the products (62 bits) are not:
      // they round to one double, where the determinant is 128. In float the differences
      // round already, to a collinear triple.
      {"products round to a tie", {1, 1}, {1073741824, 1073741696}, {2147483648, 2147483392}, 0, 1},
      {"differences past float's range", {-3e38f, -3e38f}, {3e38f, -3e38f}, {3e38f, 3e38f}, {}, 1},
      // The float product, about 2e-90, underflows to 0.
      {"subnormal steps", {0, 0}, {1e-45f, 0}, {0, 1e-45f}, 0, 1},
      {"infinite coordinate", {INF, 0}, {1, 0}, {0, 1}, {}, 0},
      {"NaN coordinate", {0, 0}, {1, NaN}, {0, 1}, {}, 0},
  };
  for (const Case& c : cases) {
    if (c.turn) {
      EXPECT_EQ(orientation(c.p1, c.p2, c.p3), *c.turn) << c.name;
    }
    EXPECT_EQ(orientationSign(c.p1, c.p2, c.p3), c.sign) << c.name;
  }
}

// Near-collinear triples with coordinates of very different sizes, where the filter
// often cannot decide, against the sign of the rational determinant.
TEST(OrientationSign, AgreesWithRationalArithmetic) {
  std::mt19937 rng(8);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-40, 40);
  const auto q = [](float v) { return mpq_class(static_cast<double>(v)); };
  int zeros = 0;
  for (int k = 0; k < 20000; ++k) {
    const float scale = std::ldexp(1.0f, exponent(rng));
    const Point a(unit(rng) * scale, unit(rng) * scale);
    const float t = unit(rng) * 4;
    const float tiny = k % 2 ? 0 : std::ldexp(unit(rng), exponent(rng) - 30);
    const Point b(a.x + scale, a.y + scale * 0.5f);
    const Point c(a.x + t * scale + tiny, a.y + t * scale * 0.5f);
    const mpq_class det =
        (q(b.x) - q(a.x)) * (q(c.y) - q(a.y)) - (q(b.y) - q(a.y)) * (q(c.x) - q(a.x));
    const int want = sgn(det);
    zeros += want == 0;
    ASSERT_EQ(orientationSign(a, b, c), want) << k;
    ASSERT_EQ(orientationSign(b, c, a), want) << k;
    ASSERT_EQ(orientationSign(c, b, a), -want) << k;
  }
  EXPECT_GT(zeros, 100) << "the triples should include exactly collinear ones";
}

TEST(CrossProperly, EndsStrictlyOnOppositeSides) {
  struct Case {
    const char* name;
    Point p1, p2, p3, p4;
    bool want;
  };
  const Case cases[] = {
      {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {"meet at an end", {0, 0}, {2, 0}, {2, 0}, {2, 5}, false},
      {"an end on the other", {0, 0}, {2, 0}, {1, 0}, {1, 5}, false},
      {"on one line, overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
      {"lines meet outside", {0, 0}, {2, 0}, {3, 1}, {3, 5}, false},
      {"boxes overlap, no contact", {0, 0}, {4, 4}, {3, 0}, {4, 2}, false},
      // The first cut of the sliver 408 0 / 292 36 / 119 91 / 23 121 / 0 130 / 1 128:
      // its edges cross the candidate at about 0.10 and 0.18 degrees.
      {"shallow crossing at 0.10 degrees", {408, 0}, {1, 128}, {23, 121}, {119, 91}, true},
      {"shallow crossing at 0.18 degrees", {408, 0}, {1, 128}, {119, 91}, {292, 36}, true},
      {"infinite end", {0, 0}, {INF, INF}, {0, 2}, {2, 0}, false},
      {"NaN end", {0, 0}, {2, 2}, {NaN, 2}, {2, 0}, false},
      // The crossing near 2^-73 that the filter below must not take for apart.
      {"a crossing near 2^-73",
       {0x1.f6de24p-74f, 0x1.89988p-79f},
       {-0x1.05b9ap-77f, -0x1.9a08a4p-75f},
       {0x1.6c64c2p-77f, -0x1.5a854ep-75f},
       {-0x1.828eap-75f, -0x1.bcc47p-74f},
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crossProperly(c.p1, c.p2, c.p3, c.p4), c.want) << c.name;
    EXPECT_EQ(crossProperly(c.p3, c.p4, c.p1, c.p2), c.want) << c.name << ", swapped";
  }
}

// The reason the ear test needs both: the tolerant test takes these two for segments
// on one line, which never block.
TEST(CrossProperly, SeesWhatTheTolerantTestCallsParallel) {
  float out[2] = {-1, -1};
  EXPECT_EQ(intersectSegments(Segment({408, 0}, {1, 128}), Segment({23, 121}, {119, 91}), out),
            SegmentContact::OVERLAP);
  EXPECT_FALSE(crossInPlane({408, 0}, {1, 128}, {23, 121}, {119, 91}));
  EXPECT_TRUE(crossProperly({408, 0}, {1, 128}, {23, 121}, {119, 91}));
}

TEST(ApartInPlane, ProvesOnlyWhatHolds) {
  struct Case {
    const char* name;
    Point p1, p2, p3, p4;
    bool apart;
  };
  const Case cases[] = {
      {"lines meet outside", {0, 0}, {2, 0}, {3, 1}, {3, 5}, true},
      {"boxes overlap, no contact", {0, 0}, {4, 4}, {3, 0}, {4, 2}, true},
      {"beyond the far end", {0, 0}, {2, 2}, {3, 0}, {5, 3}, true},
      {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, false},
      {"meet at an end", {0, 0}, {2, 0}, {2, 0}, {2, 5}, false},
      {"on one line", {0, 0}, {2, 0}, {3, 0}, {5, 0}, false},
      {"shallow crossing at 0.10 degrees", {408, 0}, {1, 128}, {23, 121}, {119, 91}, false},
      {"infinite end", {0, 0}, {INF, INF}, {5, 2}, {6, 0}, false},
      {"NaN end", {0, 0}, {2, 2}, {NaN, 2}, {2, 0}, false},
      // Near 2^-73 the products underflow, and only the bound's 2^-140 keeps a crossing
      // from being taken for apart.
      {"a crossing near 2^-73",
       {0x1.f6de24p-74f, 0x1.89988p-79f},
       {-0x1.05b9ap-77f, -0x1.9a08a4p-75f},
       {0x1.6c64c2p-77f, -0x1.5a854ep-75f},
       {-0x1.828eap-75f, -0x1.bcc47p-74f},
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(apartInPlane(c.p1, c.p2, c.p3, c.p4), c.apart) << c.name;
  }
}

// The bound's edge: a figure of exactly the error bound proves nothing, the next float
// up does; and a numerator just the sum of both bounds above the denominator proves
// nothing, the next float up proves s* > 1.
TEST(ApartInPlane, TheBoundsEdge) {
  const float errD = figureError(3, 1);
  EXPECT_EQ(errD, 4 * 0x1p-21f + 0x1p-140f);
  const float errN = figureError(1, 0.5f);
  EXPECT_FALSE(parameterOutside(-errN, errN, 2, errD));
  EXPECT_TRUE(parameterOutside(std::nextafter(-errN, -INF), errN, 2, errD));
  const float beyond = 2 + errN + errD;
  EXPECT_FALSE(parameterOutside(beyond, errN, 2, errD));
  EXPECT_TRUE(parameterOutside(std::nextafter(beyond, INF), errN, 2, errD));
}

// Near-degenerate pairs (ends within a few ulps of the other's line, coordinates of
// spread sizes): whatever the figures prove, the exact test agrees with, though the
// float parameters alone often point the wrong way.
TEST(ApartInPlane, NeverContradictsTheExactTest) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> unit(-1, 1), along(-0.5f, 1.5f);
  std::uniform_int_distribution<int> exponent(-30, 30), ulps(-3, 3);
  const auto nudge = [&](float v) {
    for (int k = ulps(rng); k != 0; k += k > 0 ? -1 : 1) {
      v = std::nextafter(v, k > 0 ? INF : -INF);
    }
    return v;
  };
  int proven = 0, misleading = 0;
  for (int k = 0; k < 100000; ++k) {
    const float scale = std::ldexp(1.0f, exponent(rng));
    const Point p1(unit(rng) * scale, unit(rng) * scale), p2(unit(rng) * scale, unit(rng) * scale);
    const auto onLine = [&] {
      const float t = along(rng);
      return Point(nudge(p1.x + t * (p2.x - p1.x)), nudge(p1.y + t * (p2.y - p1.y)));
    };
    const Point p3 = onLine();
    const Point p4 = k % 2 ? onLine() : Point(unit(rng) * scale, unit(rng) * scale);
    const bool crosses = crossProperly(p1, p2, p3, p4);
    if (apartInPlane(p1, p2, p3, p4)) {
      ++proven;
      ASSERT_FALSE(crosses) << k;
    }
    misleading += crosses && !crossInPlane(p1, p2, p3, p4);
  }
  EXPECT_GT(proven, 20000);
  EXPECT_GT(misleading, 100) << "the pairs should include crossings the float test misses";
}

}  // namespace
