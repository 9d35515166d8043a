#include <gmpxx.h>

#include "geometry/exact_orientation.h"

// The exact determinant, for the few cases the filter leaves open. Every float is a
// double and every double a rational, so nothing is rounded here.
int exact_detail::rationalSign(const Point& p1, const Point& p2, const Point& p3) {
  const mpq_class ux = mpq_class(double(p2.x)) - mpq_class(double(p1.x));
  const mpq_class uy = mpq_class(double(p2.y)) - mpq_class(double(p1.y));
  const mpq_class vx = mpq_class(double(p3.x)) - mpq_class(double(p1.x));
  const mpq_class vy = mpq_class(double(p3.y)) - mpq_class(double(p1.y));
  return sgn(mpq_class(ux * vy - uy * vx));
}
