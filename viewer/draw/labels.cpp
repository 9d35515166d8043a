#include "viewer/draw/labels.h"

#include <algorithm>
#include <cmath>
#include <utility>

std::string labelText(int index, int typed) {
  std::string text = std::to_string(index);
  if (typed > 0) {
    text += " (" + std::to_string(typed) + ".)";
  }
  return text;
}

bool inWindow(WindowPoint p, int width, int height) {
  // Comparisons that NaN fails.
  return p.depth >= 0 && p.depth <= 1 && p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
}

bool vertexAnchor(int index, int typed, Point at, WindowPoint p, int width, int height,
                  LabelAnchor& anchor) {
  if (!inWindow(p, width, height)) {
    return false;
  }
  anchor.at = at;
  anchor.x = static_cast<int>(std::floor(p.x));
  anchor.y = static_cast<int>(std::floor(p.y));
  anchor.clearance = LABEL_OFFSET;
  anchor.text = labelText(index, typed);
  return true;
}

namespace {

// Rings further out: each a label's height (with its patch) beyond the last, as far
// as this many pixels from the point; past that a label would no longer read as its
// point's.
constexpr int FARTHEST_RING = 240;

bool samePoint(Point a, Point b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

struct Group {
  const LabelAnchor* first;
  int index;  // the first's
  std::string text;
  int clearance;
};

// Anchors at one scene point become one label, in the order of their first anchor.
std::vector<Group> groups(const std::vector<LabelAnchor>& anchors) {
  std::vector<Group> out;
  for (const LabelAnchor& a : anchors) {
    const int index = static_cast<int>(&a - anchors.data());
    Group* same = nullptr;
    for (Group& g : out) {
      if (samePoint(g.first->at, a.at)) {
        same = &g;
        break;
      }
    }
    if (same == nullptr) {
      out.push_back({&a, index, a.text, a.clearance});
    } else {
      same->text += ", " + a.text;
      same->clearance = std::max(same->clearance, a.clearance);
    }
  }
  return out;
}

int sign(int v) {
  return (v > 0) - (v < 0);
}

// The label whose text touches the corner or edge point (px, py) from the side facing
// away from its point (ax, ay): right of a point to the right, above a point above, centred
// on a point straight across. Above means the baseline at py, as beside the point.
PlacedLabel at(int ax, int ay, int px, int py, const std::string& text, int width,
               const LabelFont& font) {
  PlacedLabel label;
  label.text = text;
  const int h = sign(px - ax), v = sign(py - ay);
  label.x = h > 0 ? px : h < 0 ? px - width : px - width / 2;
  label.y = v > 0 ? py : v < 0 ? py - font.ascent : py - (font.ascent - font.descent) / 2;
  label.patch = {label.x - LABEL_PATCH_MARGIN, label.y - font.descent - LABEL_PATCH_MARGIN,
                 width + 2 * LABEL_PATCH_MARGIN,
                 font.ascent + font.descent + 2 * LABEL_PATCH_MARGIN};
  return label;
}

bool inside(const PixelRect& b, int width, int height) {
  return b.x >= 0 && b.y >= 0 && b.x + b.width <= width && b.y + b.height <= height;
}

bool clearOf(const PixelRect& b, const std::vector<PixelRect>& boxes) {
  for (const PixelRect& other : boxes) {
    if (overlaps(b, other)) {
      return false;
    }
  }
  return true;
}

bool clearOf(const PixelRect& b, const std::vector<PlacedLabel>& placed) {
  for (const PlacedLabel& p : placed) {
    if (overlaps(b, p.patch)) {
      return false;
    }
  }
  return true;
}

// The points of the square ring at distance d around the origin, the corners and the
// edges' middles first (right above, left above, right below, left below, right,
// left, above, below), then along each edge every `spacing` pixels.
std::vector<std::pair<int, int>> ring(int d, int spacing) {
  std::vector<std::pair<int, int>> points = {{d, d}, {-d, d}, {d, -d}, {-d, -d},
                                             {d, 0}, {-d, 0}, {0, d},  {0, -d}};
  for (int t = spacing; t < d; t += spacing) {
    for (int s : {t, -t}) {
      points.push_back({d, s});
      points.push_back({-d, s});
      points.push_back({s, d});
      points.push_back({s, -d});
    }
  }
  return points;
}

}  // namespace

std::vector<PlacedLabel> placeLabels(const std::vector<LabelAnchor>& anchors, int windowWidth,
                                     int windowHeight, const LabelFont& font,
                                     const std::vector<PixelRect>& keepClear) {
  std::vector<PlacedLabel> placed;
  const int step = font.ascent + font.descent + 2 * LABEL_PATCH_MARGIN;
  for (const Group& g : groups(anchors)) {
    const int ax = g.first->x, ay = g.first->y;
    const int width = font.width(g.text);
    bool done = false;
    // Beside the point first, where a label stands when nothing is in the way (even
    // where it runs off the window's edge); then the rings further out, inside the
    // window, each with its leader line.
    for (int d = g.clearance; !done && d <= FARTHEST_RING; d += step) {
      const bool beside = d == g.clearance;
      for (const auto& [dx, dy] : ring(d, 2 * step)) {
        PlacedLabel label = at(ax, ay, ax + dx, ay + dy, g.text, width, font);
        label.anchor = g.index;
        if (!clearOf(label.patch, placed) || !clearOf(label.patch, keepClear) ||
            !(beside || inside(label.patch, windowWidth, windowHeight))) {
          continue;
        }
        if (!beside) {
          const PixelRect& b = label.patch;
          label.leader = true;
          label.fromX = ax;
          label.fromY = ay;
          label.toX = std::min(std::max(ax, b.x), b.x + b.width - 1);
          label.toY = std::min(std::max(ay, b.y), b.y + b.height - 1);
        }
        placed.push_back(label);
        done = true;
        break;
      }
    }
  }
  return placed;
}
