#pragma once

#include "geometry/primitives.h"

// The polygon as the ordering leaves it, before the first ear is cut: the table the
// trace's first pass counts in. Ear clipping removes entries from the vertex table, so
// the viewer's labels read this copy.
struct OrderedVertex {
  Point point;
  int typed = 0;  // the number it was typed as (1, 2, ...)
};

// Room for every entry the vertex table can hold.
constexpr int ORDERED_CAPACITY = 100;

struct OrderedPolygon {
  OrderedVertex entries[ORDERED_CAPACITY];
  int count = 0;
};

extern OrderedPolygon orderedPolygon;
