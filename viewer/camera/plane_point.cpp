#include "viewer/camera/plane_point.h"

#include <cmath>

namespace {

// Row r, column c of the column-major product a * b.
double productAt(const double a[16], const double b[16], int r, int c) {
  double sum = 0;
  for (int k = 0; k < 4; ++k) {
    sum += a[k * 4 + r] * b[c * 4 + k];
  }
  return sum;
}

}  // namespace

bool planePointUnder(const double modelView[16], const double projection[16], const int viewport[4],
                     double winX, double winY, double& planeX, double& planeY) {
  if (viewport[2] <= 0 || viewport[3] <= 0) {
    return false;
  }
  // Clip coordinates of (X, Y, 0, 1): X * column 0 + Y * column 1 + column 3.
  double m[4][3];
  const int columns[3] = {0, 1, 3};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      m[r][c] = productAt(projection, modelView, r, columns[c]);
    }
  }
  const double nx = 2 * (winX - viewport[0]) / viewport[2] - 1;
  const double ny = 2 * (winY - viewport[1]) / viewport[3] - 1;
  // x_clip = nx * w_clip and y_clip = ny * w_clip, linear in X and Y.
  const double a = m[0][0] - nx * m[3][0], b = m[0][1] - nx * m[3][1];
  const double c = m[1][0] - ny * m[3][0], d = m[1][1] - ny * m[3][1];
  const double e = nx * m[3][2] - m[0][2], f = ny * m[3][2] - m[1][2];
  const double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) {
    return false;
  }
  const double x = (e * d - b * f) / det;
  const double y = (a * f - e * c) / det;
  const double w = m[3][0] * x + m[3][1] * y + m[3][2];
  if (!std::isfinite(x) || !std::isfinite(y) || !(w > 0)) {
    return false;
  }
  planeX = x;
  planeY = y;
  return true;
}
