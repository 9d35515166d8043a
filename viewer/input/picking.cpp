/*
 * Finds a vertex index by cycling or by squared distance to a click, -1 meaning none.
 */
#include "viewer/input/picking.h"

#include <algorithm>

int nextSelection(int selected, int count) {
  return selected + 1 < count ? std::max(selected + 1, 0) : -1;
}

int vertexAt(const std::vector<WindowPoint>& points, double x, double y) {
  int nearest = -1;
  double best = CLICK_RADIUS * CLICK_RADIUS;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const WindowPoint& p = points[i];
    const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
    // Of equally near points the last wins; exactly 8 pixels away still counts.
    if (p.depth >= 0 && p.depth <= 1 && d <= best) {
      nearest = static_cast<int>(i);
      best = d;
    }
  }
  return nearest;
}
