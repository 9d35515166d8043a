#pragma once

// Rearranges the vertex table into a polygon that is star-shaped around its leftmost
// vertex (the lowest of them on a tie): that vertex first, then the others by the
// direction the pivot sees them in, sweeping counter-clockwise from straight down to
// straight up; on equal directions the nearer vertex comes first, except on the last
// direction (when there is another), which is walked farthest first so that the
// closing edge does not run back over it.
void orderVertices();
