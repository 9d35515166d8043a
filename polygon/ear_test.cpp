#include "polygon/ear_test.h"

#include <algorithm>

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

namespace {

// Whether the edge from p to q blocks the candidate from -> to, whose box is given.
bool blocks(const Point& from, const Point& to, const Point& p, const Point& q, float left,
            float right, float bottom, float top) {
  // A crossing blocks, one at an end point too, so a candidate through another vertex
  // is blocked. The table's points all lie in z = 0.
  if (crossInPlane(from, to, p, q)) {
    return true;
  }
  // An edge whose box lies apart from the candidate's cannot cross it, and most edges
  // of a polygon do, so the exact test below rarely runs. (Where a NaN makes it skip,
  // the exact test would not block either.)
  if ((p.x < left && q.x < left) || (p.x > right && q.x > right) ||
      (p.y < bottom && q.y < bottom) || (p.y > top && q.y > top)) {
    return false;
  }
  // The tolerant test takes segments meeting at a very shallow angle for parallel, so
  // a proper crossing, decided exactly, blocks as well, unless the float figures
  // already prove there is none.
  return !apartInPlane(from, to, p, q) && crossProperly(from, to, p, q);
}

}  // namespace

int firstBlockingEdge(int a, int b) {
  const Point& from = pointAt(a);
  const Point& to = pointAt(b);
  const float left = std::min(from.x, to.x), right = std::max(from.x, to.x);
  const float bottom = std::min(from.y, to.y), top = std::max(from.y, to.y);
  // The edges from i to next(i), in order, but for the four with a or b as an end:
  // those starting at prev(a), a, prev(b) and b.
  int skipped[4] = {prev(a), a, prev(b), b};
  std::sort(skipped, skipped + 4);
  int i = 0;
  for (int k = 0; k <= 4; ++k) {
    const int end = k < 4 ? skipped[k] : vertexTable.vertexCount;
    for (; i < end; ++i) {
      if (blocks(from, to, pointAt(i), pointAt(next(i)), left, right, bottom, top)) {
        return i;
      }
    }
    i = std::max(i, end + 1);
  }
  return -1;
}

bool diagonalClear(int a, int b) {
  return firstBlockingEdge(a, b) < 0;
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
