#include "viewer/frame/scene_items.h"

#include "viewer/draw/overlay_style.h"
#include "viewer/draw/shapes.h"

namespace {

// The colour's calls for a code: none for a code outside the table.
FrameCalls coloured(ColourCode code, Rgb& current, FrameStyle& style,
                    Palette palette = Palette::DEFAULT) {
  FrameCalls calls;
  calls.setsColour = colourValues(code, current, palette);
  style.colour = current;
  return calls;
}

// The picture's default first colour, before any code set one.
constexpr Rgb FIRST_COLOUR{1, 1, 1};

void circleItem(Frame& f, Circle c, Rgb& current, Palette palette, float width) {
  FrameStyle style;
  style.width = width;
  const FrameCalls calls = coloured(c.colour, current, style, palette);
  beginItem(f, FrameShape::LINE_LOOP, FrameSpace::PLANE, style, calls);
  for (int i = 0; i < CIRCLE_STEPS; ++i) {
    addItemPoint(f, circlePosition(c, i));
  }
}

void lineItem(Frame& f, Line l, Rgb& current, Palette palette, float width) {
  FrameStyle style;
  style.width = width;
  const FrameCalls calls = coloured(l.colour, current, style, palette);
  beginItem(f, FrameShape::LINES, FrameSpace::PLANE, style, calls);
  const LineEnds ends = lineEnds(l);
  addItemPoint(f, ends.a);
  addItemPoint(f, ends.b);
}

// Each end of every segment, the last segment first, and then every point. The outline
// comes first in the scene, so its ends are drawn last: where a diagonal ends, the
// vertex keeps the outline's dot.
template <typename Each>
void forEachVertex(const Scene& scene, Each each) {
  for (auto s = scene.segments.rbegin(); s != scene.segments.rend(); ++s) {
    each(s->a, s->colour);
    each(s->b, s->colour);
  }
  for (const Point& p : scene.points) {
    each(p, p.colour);
  }
}

}  // namespace

void circleItem(Frame& f, Circle c, Rgb& current) {
  circleItem(f, c, current, Palette::DEFAULT, 1);
}

void lineItem(Frame& f, Line l, Rgb& current) {
  lineItem(f, l, current, Palette::DEFAULT, 1);
}

void segmentItem(Frame& f, Segment s, Rgb& current) {
  FrameStyle style;
  style.endDot = 4;
  const FrameCalls calls = coloured(s.colour, current, style);
  beginItem(f, FrameShape::SEGMENT, FrameSpace::PLANE, style, calls);
  addItemPoint(f, s.a);
  addItemPoint(f, s.b);
}

void pointItem(Frame& f, Point p, Rgb& current) {
  FrameStyle style;
  style.width = 4;
  FrameCalls calls = coloured(p.colour, current, style);
  calls.colourFirst = true;
  beginItem(f, FrameShape::DOTS, FrameSpace::PLANE, style, calls);
  addItemPoint(f, p);
}

void sceneItems(Frame& f, const Scene& scene) {
  Rgb current = FIRST_COLOUR;
  for (const Circle& c : scene.circles) {
    circleItem(f, c, current);
  }
  for (const Line& l : scene.lines) {
    lineItem(f, l, current);
  }
  for (const Segment& s : scene.segments) {
    segmentItem(f, s, current);
  }
  for (const Point& p : scene.points) {
    pointItem(f, p, current);
  }
}

void sceneItemsHighContrast(Frame& f, const Scene& scene) {
  const Palette hc = Palette::HIGH_CONTRAST;
  Rgb current = FIRST_COLOUR;
  for (const Circle& c : scene.circles) {
    circleItem(f, c, current, hc, CONTRAST_LINE_WIDTH);
  }
  for (const Line& l : scene.lines) {
    lineItem(f, l, current, hc, CONTRAST_LINE_WIDTH);
  }
  // Every segment in one batch, each in its colour.
  FrameStyle lines;
  lines.width = CONTRAST_LINE_WIDTH;
  beginItem(f, FrameShape::LINES, FrameSpace::PLANE, lines).perGroup = true;
  for (const Segment& s : scene.segments) {
    const bool set = colourValues(s.colour, current, hc);
    addGroupColour(f, {current, set});
    addItemPoint(f, s.a);
    addItemPoint(f, s.b);
  }
  // First all rings, then all dots, so that no ring covers a neighbouring vertex's dot.
  FrameStyle rings;
  rings.colour = current = CONTRAST_RING_COLOUR;
  rings.width = CONTRAST_RING_SIZE;
  beginItem(f, FrameShape::ROUND_DOTS, FrameSpace::PLANE, rings);
  forEachVertex(scene, [&](Point p, ColourCode) { addItemPoint(f, p); });
  FrameStyle dots;
  dots.width = CONTRAST_DOT_SIZE;
  beginItem(f, FrameShape::ROUND_DOTS, FrameSpace::PLANE, dots).perGroup = true;
  forEachVertex(scene, [&](Point p, ColourCode code) {
    const bool set = colourValues(code, current, hc);
    addGroupColour(f, {current, set});
    addItemPoint(f, p);
  });
}
