#include "app/console_phase.h"

#include "polygon/ear_clipping.h"
#include "polygon/ordering.h"
#include "polygon/vertex_table.h"
#include "scene/ordered_polygon.h"
#include "scene/scene.h"

namespace {

// Read results are not examined: a failed read leaves its target as it was, and after
// malformed input every later read fails too, so the remaining values stay 0.
void readPolygon(std::FILE* in, std::FILE* out) {
  std::fprintf(out, "unesi broj temena: ");
  std::fscanf(in, "%d", &vertexTable.vertexCount);
  if (vertexTable.vertexCount > MAX_VERTICES) {
    vertexTable.vertexCount = MAX_VERTICES;
  }
  for (int k = 1; k <= vertexTable.vertexCount; ++k) {
    vertexTable.entries[k - 1].typed = k;
    Point& p = vertexTable.entries[k - 1].point;
    std::fprintf(out, "unesi x koordinatu %d. temena: ", k);
    std::fscanf(in, "%f", &p.x);
    std::fprintf(out, "unesi y koordinatu %d. temena: ", k);
    std::fscanf(in, "%f", &p.y);
  }
}

static_assert(ORDERED_CAPACITY == MAX_VERTICES, "the copy holds the whole table");

// Kept for the viewer's labels: the clipping that follows shrinks the table.
void recordOrder() {
  // A negative count read from the input is an empty polygon.
  orderedPolygon.count = vertexTable.vertexCount > 0 ? vertexTable.vertexCount : 0;
  for (int i = 0; i < orderedPolygon.count; ++i) {
    orderedPolygon.entries[i].point = pointAt(i);
    orderedPolygon.entries[i].typed = vertexTable.entries[i].typed;
  }
}

void addOutline() {
  for (int i = 0; i < vertexTable.vertexCount; ++i) {
    addSegment(Segment(pointAt(i), pointAt(next(i))), BLACK);
  }
}

}  // namespace

void runConsolePhase(std::FILE* in, std::FILE* out) {
  // Room for the outline and every diagonal, so that the passes never allocate.
  scene.segments.reserve(2 * MAX_VERTICES);
  readPolygon(in, out);
  orderVertices();
  recordOrder();
  addOutline();
  clipEars(out);
  std::fflush(out);
}
