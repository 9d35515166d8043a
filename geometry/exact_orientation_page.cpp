// The page has no GMP: the exact determinant as a sum of doubles, which holds the
// differences and products of float coordinates without rounding.
#include "geometry/exact_orientation.h"
#include "geometry/exact_sum.h"

int exact_detail::rationalSign(const Point& p1, const Point& p2, const Point& p3) {
  const ExactSum ux = ExactSum(double(p2.x)) - ExactSum(double(p1.x));
  const ExactSum uy = ExactSum(double(p2.y)) - ExactSum(double(p1.y));
  const ExactSum vx = ExactSum(double(p3.x)) - ExactSum(double(p1.x));
  const ExactSum vy = ExactSum(double(p3.y)) - ExactSum(double(p1.y));
  return sgn(ux * vy - uy * vx);
}
