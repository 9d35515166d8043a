#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geometry/primitives.h"
#include "viewer/draw/colours.h"
#include "viewer/draw/labels.h"
#include "viewer/frame/figure.h"

// What one frame draws, in the order drawn, as plain data: built once by buildFrame
// (frame_build.h) and drawn by every back-end, GL (draw_frame_gl.h) and the figure the
// SVG and PDF writers take (frame_figure.h). A mark added to the picture is added here
// once.

// Where an item's points are.
enum class FrameSpace {
  PLANE,   // the picture's plane, drawn through the view's matrices
  STRIP,   // the same, squashed below the replay's caption strip (Frame::strip)
  WINDOW,  // window pixels from the lower left corner, y up, as GL counts them
};

enum class FrameShape {
  LINES,       // points in pairs, each pair a line
  LINE_LOOP,   // one closed line through the points
  TRIANGLES,   // points in threes, each filled
  DOTS,        // a square dot of `width` pixels at each point
  ROUND_DOTS,  // the same, round and blended at their edges
  SEGMENT,     // a line and its two ends as square dots of `endDot` pixels
  RECT,        // filled: points[0] the lower left corner, points[1] the size
  TEXT,        // `text` from the baseline's start at points[0]
  LABELS,      // a set of placed labels: leader lines, patches, texts (Frame::labels)
};

// How an item looks: the same fields for every kind.
struct FrameStyle {
  Rgb colour;          // where the item keeps GL's colour, the colour last set before it
  float width = 1;     // a line's width, or a dot's size, in pixels
  float endDot = 0;    // SEGMENT: its ends' dots
  float dash[2] = {};  // on and off lengths in pixels along a line; {0, 0}: solid
  FigureFont font = FigureFont::SANS_12;
};

// Which GL calls draw an item, where the picture has always drawn its marks in more
// than one way; what they draw is the same either way.
struct FrameCalls {
  bool setsColour = true;    // false: the colour in force stays (a code outside the table)
  bool setsWidth = false;    // a line width of its own; otherwise the one in force
  bool colourFirst = false;  // the colour set before the width or the dot size
};

// One item: its points are points[first, first + count) of the frame. A batch with
// `perGroup` sets no colour of its own: each pair of LINES, each three of TRIANGLES, or
// each dot has its own, groupColours[firstColour + k], set inside it.
struct FrameItem {
  FrameShape shape = FrameShape::LINES;
  FrameSpace space = FrameSpace::PLANE;
  FrameStyle style;
  FrameCalls calls;
  std::size_t first = 0, count = 0;
  bool perGroup = false;
  std::size_t firstColour = 0;
  std::size_t index = 0;  // TEXT: into texts; LABELS: into labels
};

// A colour inside a batch; `set` false where the code has none and GL's stays in force.
struct GroupColour {
  Rgb colour;
  bool set = true;
};

// Labels as placeLabels set them; those of the anchors before `split` in `first`, the
// rest in `rest`.
struct FrameLabels {
  std::vector<PlacedLabel> placed;
  std::size_t split = 0;
  Rgb first, rest;
  bool large = false;
};

// The three parts a frame draws, each in its own GL state: the picture, inside the
// frame's matrix push; then the replay's texts; then the overlays.
enum class FramePart { PICTURE, REPLAY_TEXT, OVERLAYS };

// How the picture part is drawn.
enum class PictureLook { PLAIN, HIGH_CONTRAST, REPLAY };

struct Frame {
  PictureLook look = PictureLook::PLAIN;
  int strip = 0;                // REPLAY: the caption's strip at the top, in pixels
  bool overlays = false;        // whether the overlays' part is drawn (help or labels on)
  std::size_t partEnd[3] = {};  // the items of each part end here
  std::vector<FrameItem> items;
  std::vector<Point> points;
  std::vector<GroupColour> groupColours;
  std::vector<std::string> texts;  // only the first textCount are this frame's
  std::size_t textCount = 0;
  std::vector<FrameLabels> labels;

  // Empties it for the next frame, keeping what it has allocated.
  void clear();
  // Ends the part being built: the items so far belong to it and the ones before.
  void endPart(FramePart part) { partEnd[static_cast<int>(part)] = items.size(); }
  std::size_t partBegin(FramePart part) const {
    return part == FramePart::PICTURE ? 0 : partEnd[static_cast<int>(part) - 1];
  }
  const Point* pointsOf(const FrameItem& item) const { return points.data() + item.first; }
  const std::string& textOf(const FrameItem& item) const { return texts[item.index]; }
  const FrameLabels& labelsOf(const FrameItem& item) const { return labels[item.index]; }
};

// Appending items, so that a builder reads like a drawing. Each returns the item, whose
// points follow with addItemPoint.
FrameItem& beginItem(Frame& f, FrameShape shape, FrameSpace space, const FrameStyle& style,
                     FrameCalls calls = {});
void addItemPoint(Frame& f, Point p);
// A point in window pixels.
void addPixel(Frame& f, float x, float y);
// The next group's colour in a batch begun with perGroup.
void addGroupColour(Frame& f, GroupColour c);

void addRect(Frame& f, int x, int y, int width, int height, Rgb colour);
void addText(Frame& f, int x, int y, const std::string& text, Rgb colour, FigureFont font,
             bool setsColour = true);
void addLabels(Frame& f, std::vector<PlacedLabel> placed, std::size_t split, Rgb first, Rgb rest,
               bool large);
