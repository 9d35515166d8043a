/*
 * Picks the clip planes from the distance: 0.5 gives 0.25 and 1000, 4000 gives 1 and 8000.
 */
#include "viewer/camera/clip_planes.h"

#include <cmath>

ClipPlanes clipPlanes(float cameraDistance) {
  ClipPlanes planes;
  const double d = cameraDistance;
  if (!(std::isfinite(d) && d > 0)) {
    return planes;
  }
  if (d < 1) {
    planes.nearPlane = d / 2;
  }
  if (d >= 1000) {
    planes.farPlane = 2 * d;
  }
  return planes;
}
