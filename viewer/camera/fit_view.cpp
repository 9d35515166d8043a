#include "viewer/camera/fit_view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

struct Box {
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  bool empty() const { return minX > maxX; }
  void add(Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      return;
    }
    minX = std::min(minX, double{p.x});
    minY = std::min(minY, double{p.y});
    maxX = std::max(maxX, double{p.x});
    maxY = std::max(maxY, double{p.y});
  }
};

}  // namespace

bool fitCamera(const Scene& scene, float aspect, Camera& camera) {
  Box box;
  for (const Segment& s : scene.segments) {
    box.add(s.a);
    box.add(s.b);
  }
  if (box.empty()) {
    return false;
  }
  if (!(aspect > 0)) {
    aspect = 1;  // a window with no width yet
  }
  // In double: the extent of float coordinates can pass the float range.
  const double halfWidth = (box.maxX - box.minX) / 2, halfHeight = (box.maxY - box.minY) / 2;
  const double reach = std::tan(M_PI / 6) * FIT_SHARE;  // half the view's height per unit of depth
  double distance = std::max(halfHeight / reach, halfWidth / (reach * aspect));
  if (!(distance > 0)) {
    distance = 1;  // a single point: any distance shows it
  }
  camera.centreX = static_cast<float>((box.minX + box.maxX) / 2);
  camera.centreY = static_cast<float>((box.minY + box.maxY) / 2);
  camera.cameraDistance = static_cast<float>(std::min(distance, double{FLT_MAX}));
  return true;
}
