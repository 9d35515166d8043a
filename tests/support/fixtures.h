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

// The polygon's globals as a new process has them, set by hand rather than by the
// program's reset: for the test that holds that reset to a fresh start, and for the bench,
// which times the console phase as a run of the program meets it (the scene's room not
// yet reserved).
inline void startUpState() {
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
