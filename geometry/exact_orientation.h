#pragma once

#include <cmath>

#include "geometry/primitives.h"

// The sign of orientation(p1, p2, p3) as if it were computed without rounding on the
// float coordinates: +1 when p3 lies strictly left of p1->p2, -1 strictly right, 0 on
// the line (or two points coincide). A coordinate that is not finite gives 0. Only x
// and y are used.
int orientationSign(Point p1, Point p2, Point p3);

// Whether a and b lie strictly on opposite sides of the line through p and q, decided
// exactly.
bool separates(const Point& p, const Point& q, const Point& a, const Point& b);

// Whether segments p1-p2 and p3-p4 cross properly: the ends of each lie strictly on
// opposite sides of the other's line, decided exactly. Touching, collinear or
// non-finite segments do not cross properly.
bool crossProperly(const Point& p1, const Point& p2, const Point& p3, const Point& p4);

// Both are inline: the ear test asks them for every edge of every candidate, and the
// double filter decides almost every case without the rational arithmetic.

namespace exact_detail {
int rationalSign(const Point& p1, const Point& p2, const Point& p3);
}

// a - b, and whether it came out exactly (Knuth's two-sum leaves no error).
inline bool exactDifference(double a, double b, double& difference) {
  difference = a - b;
  const double bVirtual = a - difference;
  const double aVirtual = difference + bVirtual;
  return (a - aVirtual) - (b - bVirtual) == 0;
}

inline int orientationSign(Point p1, Point p2, Point p3) {
  // Differences of floats and their products stay far inside double's range (between
  // 2^-298 and 2^258 when not zero), so the error bound of the adaptive orientation
  // predicate holds: (3 + 16 eps) eps times the sum of the two products' magnitudes,
  // with eps = 2^-53 the unit roundoff. Beyond it the sign is certain.
  constexpr double EPS = 1.0 / 9007199254740992.0;  // 2^-53
  constexpr double ERROR_BOUND = (3 + 16 * EPS) * EPS;

  const double ux = double(p2.x) - p1.x, uy = double(p2.y) - p1.y;
  const double vx = double(p3.x) - p1.x, vy = double(p3.y) - p1.y;
  const double left = ux * vy;
  const double right = uy * vx;
  const double det = left - right;
  const double bound = ERROR_BOUND * (std::fabs(left) + std::fabs(right));
  if (det > bound) {
    return 1;
  }
  if (-det > bound) {
    return -1;
  }
  if (!std::isfinite(det)) {
    return 0;  // a coordinate is infinite or NaN: every term involving it is too
  }
  // Products of opposite signs (or a zero one) fix the sign: rounding keeps signs.
  if ((left > 0) != (right > 0) || left == 0 || right == 0) {
    return (det > 0) - (det < 0);
  }
  // Where the four differences and both products came out exactly (as on integer
  // grids), det is one rounding of the exact determinant, which keeps its sign.
  double exact;
  if (exactDifference(p2.x, p1.x, exact) && exactDifference(p2.y, p1.y, exact) &&
      exactDifference(p3.x, p1.x, exact) && exactDifference(p3.y, p1.y, exact) &&
      std::fma(ux, vy, -left) == 0 && std::fma(uy, vx, -right) == 0) {
    return (det > 0) - (det < 0);
  }
  return exact_detail::rationalSign(p1, p2, p3);
}

inline bool separates(const Point& p, const Point& q, const Point& a, const Point& b) {
  const int side = orientationSign(p, q, a);
  return side != 0 && side == -orientationSign(p, q, b);
}

inline bool crossProperly(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
  return separates(p1, p2, p3, p4) && separates(p3, p4, p1, p2);
}
