/*
 * Reads up to 100 points, sorts them into a polygon around the leftmost one and cuts ears until
 * three vertices remain, storing outline and diagonal segments as it goes. All state sits in
 * file-level arrays that each call resets first, so calls can follow one another but must not
 * overlap. The index helpers wrap at the current n, so the ear tests follow the polygon as it
 * shrinks.
 */
#include "floor_console.h"

#include <cmath>
#include <utility>

namespace {

constexpr int CAP = 100;

struct V {
  float x, y;
  bool ear;
};

V v[CAP];
int n;
// Holds n outline edges and at most n - 3 diagonals: 197 rows of the 200 for 100 vertices.
float segments[2 * CAP][4];
int segmentCount;

int prv(int i) {
  return i == 0 ? n - 1 : i - 1;
}
int nxt(int i) {
  return i == n - 1 ? 0 : i + 1;
}

float orient(const V& a, const V& b, const V& c) {
  const float ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
  return ux * vy - uy * vx;
}

// The segment test for finite points with z = 0, where the coplanarity term is exactly
// 0 and only the crossing branch can answer yes.
bool crosses(const V& p1, const V& p2, const V& p3, const V& p4) {
  const float ux = p2.x - p1.x, uy = p2.y - p1.y, vx = p4.x - p3.x, vy = p4.y - p3.y;
  const float wx = p3.x - p1.x, wy = p3.y - p1.y;
  const float eu = (ux * ux + uy * uy) * 1e-5f;
  const float thr = (vx * vx + vy * vy) * eu;
  const float den = ux * vy - uy * vx;
  // Compares the squared sine of the angle with 1e-5, so near-parallel segments count as not
  // crossing whatever their length. The negated form also turns away a nan.
  if (!(den * den > thr)) {
    return false;
  }
  const float s = (uy * wx - ux * wy) / den, t = (vy * wx - vx * wy) / den;
  return !(s < 0 || s > 1 || t < 0 || t > 1);
}

// Whether the direction from at to toward lies inside the polygon's corner at at. A reflex corner
// is answered by excluding the outside wedge, as its inside spans more than half a turn.
bool cone(int at, int toward) {
  const V &b = v[at], &q = v[toward], &bp = v[prv(at)], &bn = v[nxt(at)];
  if (orient(b, bn, bp) >= 0) {
    return orient(b, q, bp) >= 0 && orient(q, b, bn) > 0;
  }
  return !(orient(b, q, bn) >= 0 && orient(q, b, bp) >= 0);
}

bool diagonal(int a, int b) {
  if (!cone(a, b) || !cone(b, a)) {
    return false;
  }
  for (int i = 0; i < n; ++i) {
    const int j = nxt(i);
    if (i != a && i != b && j != a && j != b && crosses(v[a], v[b], v[i], v[j])) {
      return false;
    }
  }
  return true;
}

void addSegment(const V& a, const V& b) {
  float* s = segments[segmentCount++];
  s[0] = a.x, s[1] = a.y, s[2] = b.x, s[3] = b.y;
}

}  // namespace

int floorConsolePhase(std::FILE* in, std::FILE* out) {
  n = 0;
  segmentCount = 0;
  for (V& e : v) {
    e = V{0, 0, false};
  }
  std::fprintf(out, "unesi broj temena: ");
  std::fscanf(in, "%d", &n);
  n = n > CAP ? CAP : n;
  for (int k = 1; k <= n; ++k) {
    std::fprintf(out, "unesi x koordinatu %d. temena: ", k);
    std::fscanf(in, "%f", &v[k - 1].x);
    std::fprintf(out, "unesi y koordinatu %d. temena: ", k);
    std::fscanf(in, "%f", &v[k - 1].y);
  }

  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (v[j].x < v[i].x || (v[j].x == v[i].x && v[j].y < v[i].y)) {
        std::swap(v[i], v[j]);
      }
    }
  }
  float key[CAP], dist[CAP];
  for (int i = 1; i < n; ++i) {
    // The negated slope makes descending keys run counterclockwise: from (0, 0), the points (4,
    // 0), (2, 1), (4, 4) have slopes 0, 0.5, 1 and keep that order. A point straight above gives
    // -inf, hence -pi/2, and comes last.
    const float q = -((v[i].y - v[0].y) / (v[i].x - v[0].x));
    key[i] = static_cast<float>(std::atan(static_cast<double>(q)));
    const float dx = v[0].x - v[i].x, dy = v[0].y - v[i].y;
    dist[i] = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  }
  for (int i = 1; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (key[j] > key[i] || (key[j] == key[i] && dist[i] > dist[j])) {
        std::swap(v[i], v[j]);
        std::swap(key[i], key[j]);
        std::swap(dist[i], dist[j]);
      }
    }
  }

  for (int i = 0; i < n; ++i) {
    addSegment(v[i], v[nxt(i)]);
  }
  for (int i = 0; i < n; ++i) {
    v[i].ear = diagonal(prv(i), nxt(i));
  }
  int start = 0;
  while (n > 3) {
    int i = start;
    while (!v[i].ear) {
      std::fprintf(out, "%d\n", i);
      i = nxt(i);
      if (i == start) {
        std::fflush(out);
        return segmentCount;
      }
    }
    // Both flags are computed before vertex i is removed, while these indices still hold.
    const int c = nxt(i), t = nxt(c), d = prv(i), e = prv(d);
    addSegment(v[d], v[c]);
    v[d].ear = diagonal(e, c);
    v[c].ear = diagonal(d, t);
    for (int k = i; k + 1 < n; ++k) {
      v[k] = v[k + 1];
    }
    --n;
    start = i == n ? 0 : i;
  }
  std::fflush(out);
  return segmentCount;
}
