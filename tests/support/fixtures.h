#pragma once

#include <vector>

#include "polygon/vertex_table.h"
#include "scene/scene.h"
#include "scene/triangulation_record.h"

// The program's state is a few globals; every test starts from their start-up values.
inline void resetState() {
  vertexTable = VertexTable{};
  scene = Scene{};
  triangulationRecord = TriangulationRecord{};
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
