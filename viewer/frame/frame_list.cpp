/*
 * Builds a frame's flat arrays by appending: an item records where its points and colours start,
 * and what is added next belongs to it. An item must therefore get all its points before the next
 * one begins. Texts and labels sit in arrays of their own, which the item reaches by index.
 */
#include "viewer/frame/frame_list.h"

#include <utility>

// `texts` is left alone on purpose: textCount = 0 marks its strings as free for addText to write
// over.
void Frame::clear() {
  look = PictureLook::PLAIN;
  strip = 0;
  overlays = false;
  for (std::size_t& end : partEnd) {
    end = 0;
  }
  items.clear();
  points.clear();
  groupColours.clear();
  textCount = 0;
  labels.clear();
}

// Starts with count 0 at the current ends of points and groupColours. The reference returned
// points into f.items, so it holds only until the next item is begun.
FrameItem& beginItem(Frame& f, FrameShape shape, FrameSpace space, const FrameStyle& style,
                     FrameCalls calls) {
  FrameItem item;
  item.shape = shape;
  item.space = space;
  item.style = style;
  item.calls = calls;
  item.first = f.points.size();
  item.firstColour = f.groupColours.size();
  f.items.push_back(item);
  return f.items.back();
}

void addItemPoint(Frame& f, Point p) {
  f.points.push_back(p);
  // Counts for the last item begun, so at least one must exist.
  ++f.items.back().count;
}

void addPixel(Frame& f, float x, float y) {
  addItemPoint(f, Point(x, y));
}

void addGroupColour(Frame& f, GroupColour c) {
  f.groupColours.push_back(c);
}

void addRect(Frame& f, int x, int y, int width, int height, Rgb colour) {
  FrameStyle style;
  style.colour = colour;
  beginItem(f, FrameShape::RECT, FrameSpace::WINDOW, style);
  addPixel(f, static_cast<float>(x), static_cast<float>(y));
  // The size travels as a second point, which is why a RECT has exactly two.
  addPixel(f, static_cast<float>(width), static_cast<float>(height));
}

void addText(Frame& f, int x, int y, const std::string& text, Rgb colour, FigureFont font,
             bool setsColour) {
  FrameStyle style;
  style.colour = colour;
  style.font = font;
  FrameCalls calls;
  calls.setsColour = setsColour;
  FrameItem& item = beginItem(f, FrameShape::TEXT, FrameSpace::WINDOW, style, calls);
  // Kept strings are written over, so that their room is reused.
  if (f.textCount == f.texts.size()) {
    f.texts.emplace_back();
  }
  // Takes the slot, then moves the count on: the frame's third text gets index 2 and leaves
  // textCount at 3.
  item.index = f.textCount++;
  f.texts[item.index] = text;
  addPixel(f, static_cast<float>(x), static_cast<float>(y));
}

void addLabels(Frame& f, std::vector<PlacedLabel> placed, std::size_t split, Rgb first, Rgb rest,
               bool large) {
  FrameStyle style;
  style.colour = first;
  style.font = large ? FigureFont::SANS_18 : FigureFont::SANS_12;
  FrameItem& item = beginItem(f, FrameShape::LABELS, FrameSpace::WINDOW, style);
  // Read before emplace_back, so that it is the index the new set is about to take.
  item.index = f.labels.size();
  FrameLabels& labels = f.labels.emplace_back();
  labels.placed = std::move(placed);
  labels.split = split;
  labels.first = first;
  labels.rest = rest;
  labels.large = large;
}
