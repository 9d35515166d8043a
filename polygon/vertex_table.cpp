/*
 * Defines the one polygon table, which ordering permutes and ear clipping shrinks in place.
 */
#include "polygon/vertex_table.h"

#include <utility>

VertexTable vertexTable;

void swapVertices(int i, int j) {
  std::swap(vertexTable.entries[i], vertexTable.entries[j]);
}
