#pragma once

// Rearranges the vertex table into a polygon that is star-shaped around its leftmost
// vertex (the lowest of them on a tie): that vertex first, then the others by the
// direction the pivot sees them in, clockwise from straight down to straight up, so
// the walk runs counter-clockwise; on equal directions the nearer vertex comes first.
void orderVertices();
