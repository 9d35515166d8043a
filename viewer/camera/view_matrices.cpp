/*
 * Computes the matrices of a window's view without GL and projects points through them. A camera
 * from placeCamera or fitCamera goes through fromCamera, whose matrices may then be squashed and
 * handed to projectPoint. The entries are rounded to float as they are built, while the squash and
 * the projection run in double.
 */
#include "viewer/camera/view_matrices.h"

#include <algorithm>
#include <cmath>

#include "viewer/camera/clip_planes.h"
#include "viewer/camera/fit_view.h"
#include "viewer/camera/squash.h"
#include "viewer/camera/view_math.h"

namespace {

// Column-major: row i of column c is m[4 * c + i]. The arrays in and out must be distinct, since
// out is written while in is still being read.
void multiply(const double m[16], const double in[4], double out[4]) {
  for (int i = 0; i < 4; ++i) {
    out[i] =
        in[0] * m[0 * 4 + i] + in[1] * m[1 * 4 + i] + in[2] * m[2 * 4 + i] + in[3] * m[3 * 4 + i];
  }
}

// GL keeps its matrices in single precision.
double asFloat(double v) {
  return static_cast<double>(static_cast<float>(v));
}

ViewMatrices fromCamera(const Camera& camera, int width, int height) {
  ViewMatrices m;
  const int h = height == 0 ? 1 : height;
  m.viewport[2] = width;
  m.viewport[3] = h;
  m.modelView[0] = m.modelView[5] = m.modelView[10] = m.modelView[15] = 1;
  m.modelView[12] = asFloat(-camera.centreX);
  m.modelView[13] = asFloat(-camera.centreY);
  m.modelView[14] = asFloat(-camera.cameraDistance);
  // gluPerspective(60, aspect, near, far), as reshape sets it.
  const ClipPlanes planes = clipPlanes(camera.cameraDistance);
  const double radians = 60.0 / 2 * M_PI / 180;
  // About 1.732 for the half angle of 30 degrees; an 800 x 400 window has aspect 2, so its x entry
  // is about 0.866.
  const double cotangent = std::cos(radians) / std::sin(radians);
  const double aspect = aspectRatio(width, h);
  const double deltaZ = planes.farPlane - planes.nearPlane;
  m.projection[0] = asFloat(cotangent / aspect);
  m.projection[5] = asFloat(cotangent);
  m.projection[10] = asFloat(-(planes.farPlane + planes.nearPlane) / deltaZ);
  // Makes the clip w the depth in front of the eye, by which projectPoint divides.
  m.projection[11] = -1;
  m.projection[14] = asFloat(-2 * planes.nearPlane * planes.farPlane / deltaZ);
  return m;
}

}  // namespace

bool projectPoint(const ViewMatrices& m, double x, double y, double z, double& winX, double& winY,
                  double& winZ) {
  double in[4] = {x, y, z, 1}, out[4];
  multiply(m.modelView, in, out);
  multiply(m.projection, out, in);
  // Only a w of exactly 0 fails. A point behind the eye has a negative w and still gets a
  // position.
  if (in[3] == 0.0) {
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    in[i] = in[i] / in[3] * 0.5 + 0.5;
  }
  winX = in[0] * m.viewport[2] + m.viewport[0];
  // winY counts upwards from the viewport's bottom edge, unlike the mouse's rows.
  winY = in[1] * m.viewport[3] + m.viewport[1];
  winZ = in[2];
  return true;
}

ViewMatrices firstViewMatrices(Point minCorner, Point maxCorner, int width, int height) {
  return fromCamera(placeCamera(minCorner, maxCorner), width, height);
}

ViewMatrices fittedViewMatrices(const Scene& scene, int width, int height) {
  Camera camera;
  // Fails when no segment has a finite end; the scene's corners then decide the view.
  if (!fitCamera(scene, aspectRatio(width, height), camera)) {
    return firstViewMatrices(scene.minCorner, scene.maxCorner, width, height);
  }
  return fromCamera(camera, width, height);
}

ViewMatrices squashedMatrices(const ViewMatrices& m, int stripPixels) {
  ViewMatrices out = m;
  if (stripPixels > 0) {
    squashProjection(squashBelow(stripPixels, m.viewport[3]), m.projection, out.projection);
  }
  return out;
}
