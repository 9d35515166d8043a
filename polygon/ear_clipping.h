#pragma once

#include <cstdio>

// How the triangulation ended, for the caller to tell the user: the polygon code itself
// writes nothing but the trace.
struct ClippingResult {
  int earsCut = 0;     // one triangle each
  bool noEar = false;  // a pass found no ear with more than three vertices left
};

// Triangulates the polygon in the vertex table by cutting ears until three vertices
// remain. Each cut adds the ear's base to the scene as a YELLOW segment; every vertex
// the search passes over is written to trace as "%d\n". A pass that finds no ear ends
// the triangulation and leaves the rest of the polygon as it is.
ClippingResult clipEars(std::FILE* trace = stdout);
