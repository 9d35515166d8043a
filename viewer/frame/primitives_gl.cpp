/*
 * Draws one primitive by building a frame of its items alone and passing them all to drawItems.
 */
#include "viewer/frame/primitives_gl.h"

#include "viewer/frame/draw_frame_gl.h"
#include "viewer/frame/scene_items.h"

namespace {

template <typename Item, typename Primitive>
void drawAlone(Item item, Primitive primitive) {
  // Kept between calls so that its arrays' room is reused; cleared each time, or earlier
  // primitives would be drawn again.
  static Frame frame;
  frame.clear();
  Rgb current;
  item(frame, primitive, current);
  drawItems(frame, 0, frame.items.size());
}

}  // namespace

void drawSegment(Segment s) {
  drawAlone(segmentItem, s);
}

void drawLine(Line l) {
  drawAlone(lineItem, l);
}

void drawCircle(Circle c) {
  drawAlone(circleItem, c);
}

void drawPoint(Point p) {
  drawAlone(pointItem, p);
}
