#include "polygon/ear_test.h"

#include "geometry/exact_orientation.h"
#include "geometry/intersection.h"
#include "geometry/orientation.h"
#include "polygon/vertex_table.h"

bool inCone(int at, int toward) {
  const Point b = pointAt(at);
  const Point q = pointAt(toward);
  const Point before = pointAt(prev(at));
  const Point after = pointAt(next(at));

  // A NaN orientation fails the >= here and sends b to the reflex case.
  if (orientation(b, after, before) >= 0) {  // convex or straight at b
    return orientation(b, q, before) >= 0    // before on or left of b->q
           && orientation(q, b, after) > 0;  // and after strictly right of it
  }
  // Reflex at b: inside unless after lies on or left of b->q and before on or right of it.
  return !(orientation(b, q, after) >= 0 && orientation(q, b, before) >= 0);
}

bool diagonalClear(int a, int b) {
  const Point& from = pointAt(a);
  const Point& to = pointAt(b);
  for (int i = 0; i < vertexTable.vertexCount; ++i) {
    const int j = next(i);
    if (i == a || i == b || j == a || j == b) {
      continue;
    }
    // A crossing blocks, one at an end point too, so a candidate through another
    // vertex is blocked. The tolerant test calls segments meeting at a very shallow
    // angle parallel, so a proper crossing, decided exactly, blocks as well. The
    // table's points all lie in z = 0.
    if (crossInPlane(from, to, pointAt(i), pointAt(j)) ||
        crossProperly(from, to, pointAt(i), pointAt(j))) {
      return false;
    }
  }
  return true;
}

bool isDiagonal(int a, int b) {
  return inCone(a, b)             // leaves a into the polygon's inside
         && inCone(b, a)          // and leaves b into it too
         && diagonalClear(a, b);  // and crosses no edge on the way
}

void computeEarFlags() {
  for (int i = 0; i < vertexTable.vertexCount; ++i) {
    vertexTable.entries[i].ear = isDiagonal(prev(i), next(i));
  }
}
