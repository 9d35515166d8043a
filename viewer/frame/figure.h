#pragma once

#include <string>
#include <vector>

#include "viewer/draw/colours.h"

// A picture as plain data, for the writers that need no GL (SVG, PDF): what a frame
// draws, item by item in the order drawn, in window pixels from the lower left corner
// (y upwards, as GL counts them).

struct FigurePoint {
  double x = 0, y = 0;
};

enum class FigureShape {
  LINES,       // points in pairs, each pair a line
  LINE_LOOP,   // one closed line through the points
  TRIANGLES,   // points in threes, each filled
  DOTS,        // a square dot of `size` pixels at each point
  ROUND_DOTS,  // the same, round
  RECT,        // filled: points[0] the lower left corner, points[1] the size
  TEXT,        // `text` from the baseline's start at points[0]
};

// The fonts the window writes with: the caption's fixed 9 x 15, and Helvetica.
enum class FigureFont { FIXED_15, SANS_12, SANS_18 };

// How an item is drawn, the same fields for every kind, so that a new look of the
// window's maps onto them without a change in the writers.
struct FigureStyle {
  Rgb colour;
  float width = 1;          // a line's width, or a dot's size, in pixels
  std::vector<float> dash;  // on and off lengths in pixels along a line; empty: solid
  FigureFont font = FigureFont::SANS_12;
};

struct FigureItem {
  FigureShape shape = FigureShape::LINES;
  FigureStyle style;
  std::vector<FigurePoint> points;
  std::string text;
};

struct Figure {
  int width = 0, height = 0;  // in pixels
  Rgb background;
  std::vector<FigureItem> items;
};

// Helpers that append one item, so that a builder reads like the drawing code.
void addLines(Figure& f, std::vector<FigurePoint> points, Rgb colour, float width);
void addDots(Figure& f, std::vector<FigurePoint> points, Rgb colour, float size,
             bool round = false);
void addRect(Figure& f, int x, int y, int width, int height, Rgb colour);
void addText(Figure& f, int x, int y, const std::string& text, Rgb colour, FigureFont font);

// Whether every point of the item is a finite number: a vertex with no place in the
// plane (inf, nan) is drawn by neither writer, as GL draws nothing there.
bool finitePoints(const FigureItem& item);

// A font's size in pixels (the distance the writers ask for) and its name there.
int figureFontSize(FigureFont font);
const char* figureFontFamily(FigureFont font);

// A text's width in the window's bitmap font, in pixels: the writers pin the text to it,
// so that a caption stays inside the panel sized for it whatever font shows it.
int figureTextWidth(FigureFont font, const std::string& text);
