#pragma once

#include "geometry/primitives.h"

struct Vertex {
  Point point;
  bool ear = false;  // set by the ear test
  int typed = 0;     // the number it was typed as (1, 2, ...), so it moves with the entry
};

constexpr int MAX_VERTICES = 100;

// The polygon is always the first vertexCount entries; its edges run from entry i to
// entry next(i), the last one closing back to entry 0.
struct VertexTable {
  Vertex entries[MAX_VERTICES];
  int vertexCount = 0;
};

extern VertexTable vertexTable;

// Exchanges entries i and j whole: position, colour, ear flag and typed number.
void swapVertices(int i, int j);

// Neighbours of entry i, wrapping around at the current vertexCount.
inline int prev(int i) {
  return i == 0 ? vertexTable.vertexCount - 1 : i - 1;
}
inline int next(int i) {
  return i == vertexTable.vertexCount - 1 ? 0 : i + 1;
}

inline const Point& pointAt(int i) {
  return vertexTable.entries[i].point;
}
