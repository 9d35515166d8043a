#pragma once

// An independent check of a whole triangulation, judged exactly from what is drawn:
// the outline (the first n segments) and the diagonals after it. Coordinates are the
// float values themselves, and every sign and area is decided without rounding
// (GMP rationals where a double cannot be trusted).

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/orientation.h"
#include "geometry/primitives.h"

namespace check {

inline mpq_class rational(float v) {
  return mpq_class(static_cast<double>(v));
}

// The sign of the turn a -> b -> c (+1 left), exactly, for finite coordinates. The
// double value decides when it is far from zero for its rounding errors (a generous
// relative margin), the rationals otherwise.
inline int turn(const Point& a, const Point& b, const Point& c) {
  const double left = (double(b.x) - a.x) * (double(c.y) - a.y);
  const double right = (double(b.y) - a.y) * (double(c.x) - a.x);
  const double det = left - right;
  if (std::fabs(det) > 1e-12 * (std::fabs(left) + std::fabs(right))) {
    return det > 0 ? 1 : -1;
  }
  const mpq_class exact = (rational(b.x) - rational(a.x)) * (rational(c.y) - rational(a.y)) -
                          (rational(b.y) - rational(a.y)) * (rational(c.x) - rational(a.x));
  return sgn(exact);
}

inline bool same(const Point& p, const Point& q) {
  return p.x == q.x && p.y == q.y;
}

// Segments with four distinct ends, no three of them on one line, meet only by
// crossing properly.
inline bool cross(const Point& a, const Point& b, const Point& c, const Point& d) {
  return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

// Twice the signed area, positive for a counter-clockwise polygon.
inline mpq_class twiceArea(const std::vector<Point>& polygon) {
  mpq_class sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& p = polygon[i];
    const Point& q = polygon[(i + 1) % polygon.size()];
    sum += rational(p.x) * rational(q.y) - rational(q.x) * rational(p.y);
  }
  return sum;
}

// The direction key the ordering gives p as seen from the pivot.
inline float key(const Point& pivot, const Point& p) {
  const float slope = -((p.y - pivot.y) / (p.x - pivot.x));
  return static_cast<float>(std::atan(static_cast<double>(slope)));
}

// Whether the rounded orientation of a, b, c has the exact sign, from each of the three
// points as its base (the ear test's cone tests use all three).
inline bool roundedTurnsAgree(const Point& a, const Point& b, const Point& c) {
  const int exact = turn(a, b, c);
  for (const float t : {orientation(a, b, c), orientation(b, c, a), orientation(c, a, b)}) {
    if ((t > 0) - (t < 0) != exact) {
      return false;
    }
  }
  return true;
}

// Where the triangulation must be exact: finite points, pairwise distinct, no three on
// one line, no two seen in the same direction (equal keys) from the pivot. And where
// the program's float arithmetic does not turn the picture round: keys that order the
// points as their exact directions do (the keys come from rounded differences), and
// rounded orientations with their exact signs (the cone tests use them). Integer
// coordinates up to 1024 in magnitude always meet these two.
inline bool generalPosition(const std::vector<Point>& points) {
  if (points.empty()) {
    return false;
  }
  Point pivot = points[0];
  for (const Point& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      return false;
    }
    if (p.x < pivot.x || (p.x == pivot.x && p.y < pivot.y)) {
      pivot = p;
    }
  }
  std::vector<std::pair<float, Point>> sweep;  // key, point
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      if (same(points[i], points[j])) {
        return false;
      }
      for (std::size_t k = j + 1; k < points.size(); ++k) {
        if (turn(points[i], points[j], points[k]) == 0 ||
            !roundedTurnsAgree(points[i], points[j], points[k])) {
          return false;
        }
      }
    }
    if (!same(points[i], pivot)) {
      sweep.emplace_back(key(pivot, points[i]), points[i]);
    }
  }
  // Falling keys must turn counter-clockwise from each point to the next; all
  // directions lie within less than a half turn, so neighbours suffice.
  std::sort(sweep.begin(), sweep.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t k = 0; k + 1 < sweep.size(); ++k) {
    if (sweep[k].first == sweep[k + 1].first ||
        turn(pivot, sweep[k].second, sweep[k + 1].second) <= 0) {
      return false;
    }
  }
  return true;
}

// What is wrong with the triangulation of the entered points drawn as segments (the
// outline first, then the diagonals in the order they were cut), or "" when it is a
// triangulation: a simple counter-clockwise outline through every point, n - 3
// diagonals, each the base of an empty convex ear of what remains, crossing no edge and
// no other diagonal, and ear areas adding up exactly to the polygon's.
//
// With mayStopEarly, fewer diagonals may come out when a pass finds no ear; those that
// do must still cut valid ears, and what remains must be a counter-clockwise polygon
// with the rest of the area. The ear flags of a cut's two neighbours are taken while
// the ear is still in the table, so they can be stale: for 4 0 / 8 74 / 44 4 / 4 93 /
// 2147483648 0 every flag of the four that remain after the first cut is false.
inline std::string triangulationFault(const std::vector<Point>& entered,
                                      const std::vector<Segment>& segments,
                                      bool mayStopEarly = false) {
  const std::size_t n = entered.size();
  if (n < 3 || segments.size() < n) {
    return "no outline of n segments";
  }
  std::vector<Point> polygon;
  for (std::size_t i = 0; i < n; ++i) {
    if (!same(segments[i].b, segments[(i + 1) % n].a)) {
      return "the outline is not a closed chain";
    }
    polygon.push_back(segments[i].a);
  }
  for (const Point& p : entered) {
    if (std::count_if(polygon.begin(), polygon.end(), [&](const Point& q) { return same(p, q); }) !=
        1) {
      return "the outline does not pass once through every point";
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if ((j + 1) % n != i && cross(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % n])) {
        return "the outline crosses itself";
      }
    }
  }
  const mpq_class whole = twiceArea(polygon);
  if (sgn(whole) <= 0) {
    return "the outline is not counter-clockwise";
  }

  if (segments.size() > 2 * n - 3 || (!mayStopEarly && segments.size() != 2 * n - 3)) {
    return std::to_string(segments.size() - n) + " diagonals, not n - 3";
  }

  std::vector<Point> remaining = polygon;
  mpq_class ears = 0;
  for (std::size_t k = n; k < segments.size(); ++k) {
    const Point d = segments[k].a, c = segments[k].b;
    const std::size_t m = remaining.size();
    std::size_t ear = m;
    for (std::size_t i = 0; i < m; ++i) {
      if (same(remaining[(i + m - 1) % m], d) && same(remaining[(i + 1) % m], c)) {
        ear = i;
      }
    }
    if (ear == m) {
      return "diagonal " + std::to_string(k - n) + " is no ear's base";
    }
    const Point e = remaining[ear];
    if (turn(d, e, c) <= 0) {
      return "diagonal " + std::to_string(k - n) + " cuts a reflex ear";
    }
    for (const Point& p : remaining) {
      if (!same(p, d) && !same(p, e) && !same(p, c) && turn(d, e, p) >= 0 && turn(e, c, p) >= 0 &&
          turn(c, d, p) >= 0) {
        return "diagonal " + std::to_string(k - n) + " cuts an ear with a vertex in it";
      }
    }
    for (std::size_t i = 0; i < k; ++i) {
      const Point& a = segments[i].a;
      const Point& b = segments[i].b;
      const bool shared = same(a, d) || same(a, c) || same(b, d) || same(b, c);
      if ((shared && ((same(a, d) && same(b, c)) || (same(a, c) && same(b, d)))) ||
          (!shared && cross(d, c, a, b))) {
        return "diagonal " + std::to_string(k - n) + " meets " +
               (i < n ? "an edge" : "another diagonal");
      }
    }
    ears += (rational(e.x) - rational(d.x)) * (rational(c.y) - rational(d.y)) -
            (rational(e.y) - rational(d.y)) * (rational(c.x) - rational(d.x));
    remaining.erase(remaining.begin() + static_cast<long>(ear));
  }
  const mpq_class last = twiceArea(remaining);
  if (sgn(last) <= 0) {
    return "what remains is not counter-clockwise";
  }
  ears += last;
  if (ears != whole) {
    return "the ear areas do not add up to the polygon's";
  }
  return "";
}

}  // namespace check
