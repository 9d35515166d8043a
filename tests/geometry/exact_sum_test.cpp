// The browser build's stand-in for GMP in the exact orientation test, against GMP
// itself: the sign of (b - a)(d - c) - (e - f)(g - h) for float coordinates, where
// rounding would flip or lose it.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "geometry/exact_sum.h"

namespace {

struct Determinant {
  float p1x, p1y, p2x, p2y, p3x, p3y;
};

int signWithGmp(const Determinant& d) {
  const mpq_class ux = mpq_class(double(d.p2x)) - mpq_class(double(d.p1x));
  const mpq_class uy = mpq_class(double(d.p2y)) - mpq_class(double(d.p1y));
  const mpq_class vx = mpq_class(double(d.p3x)) - mpq_class(double(d.p1x));
  const mpq_class vy = mpq_class(double(d.p3y)) - mpq_class(double(d.p1y));
  return sgn(mpq_class(ux * vy - uy * vx));
}

int signWithExactSum(const Determinant& d) {
  const ExactSum ux = ExactSum(d.p2x) - ExactSum(d.p1x);
  const ExactSum uy = ExactSum(d.p2y) - ExactSum(d.p1y);
  const ExactSum vx = ExactSum(d.p3x) - ExactSum(d.p1x);
  const ExactSum vy = ExactSum(d.p3y) - ExactSum(d.p1y);
  return sgn(ux * vy - uy * vx);
}

TEST(ExactSum, SignsOfOrientationDeterminantsAsGmp) {
  struct Case {
    const char* name;
    Determinant d;
  };
  const float tiny = FLT_TRUE_MIN, huge = FLT_MAX;
  const Case cases[] = {
      {"left turn", {0, 0, 1, 0, 0, 1}},
      {"collinear", {0, 0, 1, 1, 2, 2}},
      {"collinear, far from the origin", {1e7f, 1e7f, 1e7f + 1, 1e7f + 1, 1e7f + 2, 1e7f + 2}},
      {"one ulp off a line", {0.5f, 0.5f, 12, 12, 24, std::nextafter(24.0f, 25.0f)}},
      {"subnormal differences", {0, 0, tiny, 0, 0, tiny}},
      {"subnormal against huge", {-huge, tiny, huge, -tiny, tiny, huge}},
      {"coincident points", {3, 4, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(signWithExactSum(c.d), signWithGmp(c.d)) << c.name;
  }
}

// Points near a line through two random points, across the exponent range: most turns
// are decided by the last bits.
TEST(ExactSum, RandomNearlyCollinearTurnsAsGmp) {
  std::mt19937 rng(12);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-140, 120), ulps(-3, 3);
  int undecided = 0;
  for (int i = 0; i < 20000; ++i) {
    const float scale = std::ldexp(1.0f, exponent(rng));
    Determinant d{unit(rng) * scale, unit(rng) * scale, unit(rng) * scale, unit(rng) * scale, 0, 0};
    const float t = unit(rng) * 4;
    d.p3x = d.p1x + t * (d.p2x - d.p1x);
    d.p3y = d.p1y + t * (d.p2y - d.p1y);
    for (int k = ulps(rng); k != 0; k += k > 0 ? -1 : 1) {
      d.p3y = std::nextafter(d.p3y, k > 0 ? HUGE_VALF : -HUGE_VALF);
    }
    if (!std::isfinite(d.p3x) || !std::isfinite(d.p3y)) {
      continue;
    }
    const int want = signWithGmp(d);
    undecided += want == 0;
    ASSERT_EQ(signWithExactSum(d), want) << "case " << i;
  }
  EXPECT_GT(undecided, 0) << "the cases reach exactly collinear points too";
}

}  // namespace
