#pragma once

#include <vector>

#include "polygon/vertex_table.h"
#include "scene/ordered_polygon.h"
#include "scene/scene.h"

// The program's state is three globals; every test starts from their start-up values.
inline void resetState() {
  vertexTable = VertexTable{};
  scene = Scene{};
  orderedPolygon = OrderedPolygon{};
}

// Puts the points into the table in the given order, as if they had been read.
inline void loadTable(const std::vector<Point>& points) {
  resetState();
  for (const Point& p : points) {
    Vertex& entry = vertexTable.entries[vertexTable.vertexCount++];
    entry.point = p;
    entry.typed = vertexTable.vertexCount;
  }
}
