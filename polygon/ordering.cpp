#include "polygon/ordering.h"

#include <cmath>
#include <utility>

#include "polygon/vertex_table.h"
#include "scene/triangulation_record.h"

static_assert(MAX_VERTICES == RECORD_ENTRIES, "the record holds the whole table");

namespace {

// Exchange sorts: each later entry is compared with whatever sits at i at that moment,
// and their outcome on ties defines the order, so they stay exchange sorts.
void sortByPosition(int n) {
  for (int i = 0; i + 1 < n; ++i) {  // not i < n - 1: n may be INT_MIN
    for (int j = i + 1; j < n; ++j) {
      const Point& pi = pointAt(i);
      const Point& pj = pointAt(j);
      if (pj.x < pi.x || (pj.x == pi.x && pj.y < pi.y)) {
        swapVertices(i, j);
      }
    }
  }
}

// Angle of pivot->p measured clockwise from the x axis, in [-pi/2, pi/2]; straight
// up is -pi/2, and p at the pivot itself gives NaN, which then never compares.
float directionKey(Point pivot, Point p) {
  const float slope = -((p.y - pivot.y) / (p.x - pivot.x));
  return static_cast<float>(std::atan(static_cast<double>(slope)));
}

float distance(Point pivot, Point p) {
  const float dx = pivot.x - p.x;
  const float dy = pivot.y - p.y;
  const float sum = dx * dx + dy * dy;
  return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

void sortByDirection(int n, float (&keys)[MAX_VERTICES]) {
  const Point pivot = pointAt(0);
  for (int i = 1; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const bool swap =
          keys[j] > keys[i] ||
          (keys[j] == keys[i] && distance(pivot, pointAt(i)) > distance(pivot, pointAt(j)));
      if (swap) {
        swapVertices(i, j);
        std::swap(keys[i], keys[j]);
      }
    }
  }
}

// The closing edge runs from the last direction back to the pivot, so the vertices on
// that last ray are walked outside in: farthest first, equal distances keeping their
// order. Unless that ray is the only direction there is, when nothing closes over it.
LastRay farthestFirstOnTheLastRay(int n, const float (&keys)[MAX_VERTICES]) {
  if (n < 3) {
    return LastRay::SINGLE;
  }
  int first = n - 1;  // the run: equal keys (==, so never a NaN one) at the end
  while (first > 1 && keys[first - 1] == keys[n - 1]) {
    --first;
  }
  if (first == n - 1) {
    return LastRay::SINGLE;  // a run of one, or a NaN last key, which equals nothing
  }
  bool otherDirection = false;
  for (int k = 1; k < first; ++k) {
    otherDirection = otherDirection || !std::isnan(keys[k]);
  }
  if (!otherDirection) {
    return LastRay::ONLY_RAY;
  }
  const Point pivot = pointAt(0);
  float distances[MAX_VERTICES];
  for (int k = first; k < n; ++k) {
    distances[k] = distance(pivot, pointAt(k));
  }
  // Insertion by neighbour swaps: stable, and the run is short. Its keys are all equal.
  for (int k = first + 1; k < n; ++k) {
    for (int j = k; j > first && distances[j - 1] < distances[j]; --j) {
      swapVertices(j - 1, j);
      std::swap(distances[j - 1], distances[j]);
    }
  }
  return LastRay::FARTHEST_FIRST;
}

// The points as typed, before any swap, for the replay's first step.
void recordTypedPoints(int n) {
  markRewritten(triangulationRecord);
  OrderingRecord& record = triangulationRecord.ordering;
  record.count = n > 0 ? n : 0;
  for (int i = 0; i < n; ++i) {
    const Vertex& entry = vertexTable.entries[i];
    if (entry.typed >= 1 && entry.typed <= RECORD_ENTRIES) {
      record.typed[entry.typed - 1] = entry.point;
    }
  }
}

void recordOrder(int n) {
  for (int i = 0; i < n; ++i) {
    triangulationRecord.ordering.order[i] = vertexTable.entries[i].typed;
  }
}

}  // namespace

void orderVertices() {
  const int n = vertexTable.vertexCount;
  recordTypedPoints(n);
  sortByPosition(n);

  float keys[MAX_VERTICES];  // index 0, the pivot, has none
  for (int i = 1; i < n; ++i) {
    keys[i] = directionKey(pointAt(0), pointAt(i));
  }
  sortByDirection(n, keys);
  triangulationRecord.ordering.lastRay = farthestFirstOnTheLastRay(n, keys);
  recordOrder(n);
}
