/*
 * Checks the index vertexAt returns for clicks around four fixed window points, with -1 when no
 * vertex qualifies.
 */
#include "viewer/input/picking.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Picking, AClickTakesTheNearestVertexWithinEightPixels) {
  // Vertex 2 has depth 1.5, so a click exactly on it yields vertex 3, five pixels away.
  const std::vector<WindowPoint> points = {
      {100, 100, 0.5}, {110, 100, 0.5}, {300, 300, 1.5}, {300, 305, 0.5}};
  struct Case {
    const char* name;
    double x, y;
    int want;
  };
  const Case cases[] = {
      {"on a vertex", 100, 100, 0},
      {"nearer the second", 106, 100, 1},
      {"eight pixels away", 118, 100, 1},
      {"just beyond", 118.1, 100, -1},
      {"a vertex off the depth range is not there", 300, 300, 3},
      {"nowhere near", 500, 500, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vertexAt(points, c.x, c.y), c.want) << c.name;
  }
}

}  // namespace
