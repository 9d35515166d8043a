/*
 * Appends the table's edges; wrapping closes the loop, and a single vertex yields a zero-length
 * edge.
 */
#include "polygon/outline.h"

#include "polygon/vertex_table.h"
#include "scene/scene.h"

void addOutline() {
  for (int i = 0; i < vertexTable.vertexCount; ++i) {
    addSegment(Segment(pointAt(i), pointAt(next(i))), BLACK);
  }
}
