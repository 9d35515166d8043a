#pragma once

#include <cstdio>
#include <vector>

#include "app/console_phase.h"
#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/outline.h"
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

// The console phase's steps after the reading, on the table as it is: the ordering, the
// outline into the scene, then the ear clipping, its trace to trace.
inline ClippingResult orderAndClip(std::FILE* trace) {
  orderVertices();
  addOutline();
  return clipEars(trace);
}

// The points ordered and clipped as the console phase does, the trace thrown away.
inline void triangulate(const std::vector<Point>& points) {
  loadTable(points);
  std::FILE* trace = std::fopen("/dev/null", "w");
  orderAndClip(trace);
  std::fclose(trace);
}
