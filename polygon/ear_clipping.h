#pragma once

#include <cstdio>

// Triangulates the polygon in the vertex table by cutting ears until three vertices
// remain. Each cut adds the ear's base to the scene as a YELLOW segment; every vertex
// the search passes over is written to trace as "%d\n". A pass that finds no ear ends
// the triangulation and leaves the rest of the polygon as it is.
void clipEars(std::FILE* trace = stdout);
