#include "geometry/exact_orientation.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>

namespace {

int signOf(double v) {
  return (v > 0) - (v < 0);
}

// The exact determinant, for the few cases the filter leaves open. Every float is a
// double and every double a rational, so nothing is rounded here.
int exactSign(Point p1, Point p2, Point p3) {
  const mpq_class ux = mpq_class(double(p2.x)) - mpq_class(double(p1.x));
  const mpq_class uy = mpq_class(double(p2.y)) - mpq_class(double(p1.y));
  const mpq_class vx = mpq_class(double(p3.x)) - mpq_class(double(p1.x));
  const mpq_class vy = mpq_class(double(p3.y)) - mpq_class(double(p1.y));
  return sgn(mpq_class(ux * vy - uy * vx));
}

}  // namespace

int orientationSign(Point p1, Point p2, Point p3) {
  // The float differences and products are far inside double's range (no overflow,
  // no underflow below 2^-298), so the error bound of the adaptive orientation
  // predicate holds: (3 + 16 eps) eps times the sum of the two products' magnitudes,
  // with eps = 2^-53 the unit roundoff.
  constexpr double EPS = 1.0 / 9007199254740992.0;  // 2^-53
  constexpr double ERROR_BOUND = (3 + 16 * EPS) * EPS;

  const double left = (double(p2.x) - p1.x) * (double(p3.y) - p1.y);
  const double right = (double(p2.y) - p1.y) * (double(p3.x) - p1.x);
  const double det = left - right;
  if (!std::isfinite(det)) {
    return 0;  // a coordinate is infinite or NaN: every term involving it is too
  }
  // Products of opposite signs (or a zero one) fix the sign: rounding keeps signs.
  if ((left > 0) != (right > 0) || left == 0 || right == 0) {
    return signOf(det);
  }
  const double bound = ERROR_BOUND * (std::fabs(left) + std::fabs(right));
  if (det > bound || -det > bound) {
    return signOf(det);
  }
  return exactSign(p1, p2, p3);
}

bool crossProperly(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  // Boxes that are apart cannot cross; most edges of a polygon leave here.
  if (std::max(p1.x, p2.x) < std::min(p3.x, p4.x) || std::max(p3.x, p4.x) < std::min(p1.x, p2.x) ||
      std::max(p1.y, p2.y) < std::min(p3.y, p4.y) || std::max(p3.y, p4.y) < std::min(p1.y, p2.y)) {
    return false;
  }
  const int s3 = orientationSign(p1, p2, p3);
  if (s3 == 0 || s3 == orientationSign(p1, p2, p4)) {
    return false;
  }
  const int s1 = orientationSign(p3, p4, p1);
  return s1 != 0 && s1 == -orientationSign(p3, p4, p2);
}
