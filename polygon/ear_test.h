#pragma once

// The tests read the vertex table as it is at the moment of the call; arguments are
// table indices.

// Whether the segment from entry at to entry toward starts into the polygon's inside.
bool inCone(int at, int toward);

// Whether the segment a-b meets no polygon edge that has neither a nor b as an end.
bool diagonalClear(int a, int b);
// The first edge in table order, by its start i (the edge i-next(i)), that blocks a-b,
// or -1 when none does: diagonalClear(a, b) is firstBlockingEdge(a, b) < 0.
int firstBlockingEdge(int a, int b);

// Whether a-b is a diagonal of the polygon.
bool isDiagonal(int a, int b);

// Sets every vertex's ear flag: whether its two neighbours see each other across it.
void computeEarFlags();
