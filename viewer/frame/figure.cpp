/*
 * Builds the item list of a Figure and answers what its writers ask about fonts and points. The
 * add helpers check their input, fill one FigureItem and push it to the end of the list, so the
 * order of calls is the order of painting. Input with nothing to draw adds no item. The font
 * functions give the writers one shared set of sizes and widths.
 */
#include "viewer/frame/figure.h"

#include <cmath>
#include <utility>

#include "viewer/text/font_metrics.h"

void addLines(Figure& f, std::vector<FigurePoint> points, Rgb colour, float width) {
  // An odd last point is kept here, but the writers pair points and pass over it.
  if (points.size() < 2) {
    return;
  }
  FigureItem item;
  item.shape = FigureShape::LINES;
  item.style.colour = colour;
  item.style.width = width;
  item.points = std::move(points);
  f.items.push_back(std::move(item));
}

void addDots(Figure& f, std::vector<FigurePoint> points, Rgb colour, float size, bool round) {
  if (points.empty() || size <= 0) {
    return;
  }
  FigureItem item;
  item.shape = round ? FigureShape::ROUND_DOTS : FigureShape::DOTS;
  item.style.colour = colour;
  // A dot's size travels in the style's width field, as a line's width does.
  item.style.width = size;
  item.points = std::move(points);
  f.items.push_back(std::move(item));
}

void addRect(Figure& f, int x, int y, int width, int height, Rgb colour) {
  if (width <= 0 || height <= 0) {
    return;
  }
  FigureItem item;
  item.shape = FigureShape::RECT;
  item.style.colour = colour;
  // The second point is the size, not the opposite corner.
  item.points = {{static_cast<double>(x), static_cast<double>(y)},
                 {static_cast<double>(width), static_cast<double>(height)}};
  f.items.push_back(std::move(item));
}

void addText(Figure& f, int x, int y, const std::string& text, Rgb colour, FigureFont font) {
  if (text.empty()) {
    return;
  }
  FigureItem item;
  item.shape = FigureShape::TEXT;
  item.style.colour = colour;
  item.style.font = font;
  item.points = {{static_cast<double>(x), static_cast<double>(y)}};
  item.text = text;
  f.items.push_back(std::move(item));
}

// For a RECT this tests the size too; an item without points passes.
bool finitePoints(const FigureItem& item) {
  for (const FigurePoint& p : item.points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      return false;
    }
  }
  return true;
}

int figureFontSize(FigureFont font) {
  switch (font) {
    case FigureFont::FIXED_15:
      return 15;
    case FigureFont::SANS_18:
      return 18;
    default:
      return 12;
  }
}

const char* figureFontFamily(FigureFont font) {
  return font == FigureFont::FIXED_15 ? "DejaVu Sans Mono, monospace"
                                      : "Helvetica, Liberation Sans, Arial, sans-serif";
}

int figureTextWidth(FigureFont font, const std::string& text) {
  if (font == FigureFont::FIXED_15) {
    // "4 (3.)" has 6 characters, so 54 pixels.
    return 9 * static_cast<int>(text.size());  // 9 by 15: every character 9 pixels on
  }
  return sansTextWidth(figureFontSize(font), text);
}
