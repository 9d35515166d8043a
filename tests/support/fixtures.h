#pragma once

#include <vector>

#include "app/console_phase.h"
#include "polygon/vertex_table.h"
#include "scene/scene.h"
#include "scene/triangulation_record.h"

// Every test starts from the polygon's state as the program's own reset leaves it (the
// page's, before each new polygon), so that no copy of that reset here can drift from
// the program's. The viewer's state is the viewer tests' to reset (resetViewerState).
inline void resetState() {
  resetPolygonState();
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
