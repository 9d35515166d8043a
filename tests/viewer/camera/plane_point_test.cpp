// The plane point under a window position, at every scale a float view can show: the
// matrices built as the program builds them (float, as GL keeps them), each plane
// point projected forward and mapped back.
#include <gtest/gtest.h>

#include <cmath>

#include "viewer/camera/clip_planes.h"
#include "viewer/camera/plane_point.h"
#include "viewer/camera/squash.h"

namespace {

struct View {
  double modelView[16], projection[16];
  int viewport[4];
};

// gluPerspective(60, aspect, ...) after a turn of angle about the viewing axis and
// glTranslatef(-cx, -cy, -distance), every entry rounded to float; then a squash below
// a strip of stripPixels.
View viewOf(float cx, float cy, float distance, float angle, int stripPixels) {
  View v{{}, {}, {0, 0, 1024, 700}};
  const ClipPlanes planes = clipPlanes(distance);
  const double f = 1 / std::tan(M_PI / 6), n = planes.nearPlane, fa = planes.farPlane;
  double p[16] = {};
  p[0] = static_cast<float>(f / (1024.0 / 700.0));
  p[5] = static_cast<float>(f);
  p[10] = static_cast<float>((fa + n) / (n - fa));
  p[11] = -1;
  p[14] = static_cast<float>(2 * fa * n / (n - fa));
  squashProjection(squashBelow(stripPixels, 700), p, v.projection);
  for (double& e : v.projection) {
    e = static_cast<float>(e);
  }
  const double c = std::cos(angle), s = std::sin(angle);
  const double m[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 16; ++k) {
    v.modelView[k] = static_cast<float>(m[k]);
  }
  // The translation after the turn: column 3 is the turn of (-cx, -cy, -distance).
  v.modelView[12] = static_cast<float>(-(c * cx - s * cy));
  v.modelView[13] = static_cast<float>(-(s * cx + c * cy));
  v.modelView[14] = -distance;
  return v;
}

// Window position of plane point (x, y), GL's window coordinates.
void project(const View& v, double x, double y, double& winX, double& winY) {
  double clip[4];
  for (int r = 0; r < 4; ++r) {
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
      const double eye =
          v.modelView[0 * 4 + k] * x + v.modelView[1 * 4 + k] * y + v.modelView[3 * 4 + k];
      sum += v.projection[k * 4 + r] * eye;
    }
    clip[r] = sum;
  }
  winX = v.viewport[0] + v.viewport[2] * (clip[0] / clip[3] + 1) / 2;
  winY = v.viewport[1] + v.viewport[3] * (clip[1] / clip[3] + 1) / 2;
}

TEST(PlanePointUnder, MapsBackEveryPointAtEveryScale) {
  struct Case {
    const char* name;
    float scale;  // the polygon's size; the view is centred on (scale, scale)
    float angle;
    int strip;
  };
  const Case cases[] = {
      {"the pentagon's size", 4, 0, 0},
      {"1e8, where a float GLU fails", 1e8f, 0, 0},
      {"1e-5, where a float GLU fails", 1e-5f, 0, 0},
      {"1e30", 1e30f, 0, 0},
      {"1e-30", 1e-30f, 0, 0},
      {"turned, with the replay's strip", 1e8f, 0.7f, 40},
  };
  for (const Case& c : cases) {
    const View v = viewOf(c.scale, c.scale, 2 * c.scale, c.angle, c.strip);
    for (const double fx : {0.0, 0.5, 1.0, 1.5, 2.0}) {
      for (const double fy : {0.2, 1.0, 1.9}) {
        const double x = fx * c.scale, y = fy * c.scale;
        double winX = 0, winY = 0, px = 0, py = 0;
        project(v, x, y, winX, winY);
        ASSERT_TRUE(planePointUnder(v.modelView, v.projection, v.viewport, winX, winY, px, py))
            << c.name << ": " << x << "," << y;
        EXPECT_LT(std::hypot(px - x, py - y), 1e-9 * c.scale) << c.name << ": " << x << "," << y;
      }
    }
  }
}

TEST(PlanePointUnder, NoPointWhereThePlaneCannotBeSeen) {
  View v = viewOf(4, 4, 8, 0, 0);
  double px = 0, py = 0;
  // The plane edge-on: turned a quarter about x.
  View edgeOn = v;
  const double quarter[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, -4, 0, -8, 1};
  std::copy(quarter, quarter + 16, edgeOn.modelView);
  EXPECT_FALSE(
      planePointUnder(edgeOn.modelView, edgeOn.projection, edgeOn.viewport, 512, 350, px, py));
  // No window.
  v.viewport[2] = 0;
  EXPECT_FALSE(planePointUnder(v.modelView, v.projection, v.viewport, 512, 350, px, py));
}

}  // namespace
