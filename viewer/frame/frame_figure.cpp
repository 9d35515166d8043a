/*
 * Turns a frame list into a figure of plain shapes in window coordinates, with no GL call.
 * frameFigure walks the items in the order drawn, so what covers what stays the same, and add
 * picks the figure shapes that stand for each item's shape. Points of the plane or the strip go
 * through Projection; window points pass unchanged. The frame's parts, look and FrameCalls are not
 * read, since they only steer GL state.
 */
#include "viewer/frame/frame_figure.h"

#include <vector>

#include "viewer/draw/overlay_style.h"

namespace {

// Holds the plane's matrices by reference, so it must not outlive the view given to frameFigure;
// the squashed ones are its own copy.
struct Projection {
  const ViewMatrices& plane;
  ViewMatrices strip;

  FigurePoint at(const FrameItem& item, Point p) const {
    // Window points are already pixels from the lower left corner; projecting them would move
    // them.
    if (item.space == FrameSpace::WINDOW) {
      return {p.x, p.y};
    }
    double x = 0, y = 0, z = 0;
    projectPoint(item.space == FrameSpace::STRIP ? strip : plane, p.x, p.y, p.z, x, y, z);
    return {x, y};
  }
};

// `from` counts from the item's own first point, not the frame's, and the range is cut at
// item.count: from 4, count 2 in an item of 5 points gives one point.
std::vector<FigurePoint> projected(const Frame& frame, const FrameItem& item, const Projection& to,
                                   std::size_t from, std::size_t count) {
  std::vector<FigurePoint> points;
  const Point* p = frame.pointsOf(item);
  for (std::size_t i = from; i < from + count && i < item.count; ++i) {
    points.push_back(to.at(item, p[i]));
  }
  return points;
}

void addItem(Figure& f, FigureShape shape, const FrameStyle& style, Rgb colour,
             std::vector<FigurePoint> points) {
  FigureItem item;
  item.shape = shape;
  item.style.colour = colour;
  item.style.width = style.width;
  // A first length of 0 means solid, so the figure item keeps its default dash.
  if (style.dash[0] > 0) {
    item.style.dash = {style.dash[0], style.dash[1]};
  }
  item.points = std::move(points);
  f.items.push_back(std::move(item));
}

// `group` counts pairs, threes or dots within the item, and firstColour moves it to the item's own
// stretch of the frame's colours. The `set` flag is not read: the stored colour is used either
// way.
Rgb colourOf(const Frame& frame, const FrameItem& item, std::size_t group) {
  return item.perGroup ? frame.groupColours[item.firstColour + group].colour : item.style.colour;
}

// Placed labels: the leaders, the patches, the texts.
void labels(Figure& f, const FrameLabels& l) {
  // Three passes over all the labels, not one pass a label, so that no patch hides another label's
  // text and no leader runs over a patch.
  std::vector<FigurePoint> leaders;
  for (const PlacedLabel& p : l.placed) {
    if (p.leader) {  // through the pixels' centres
      leaders.push_back({p.fromX + 0.5, p.fromY + 0.5});
      leaders.push_back({p.toX + 0.5, p.toY + 0.5});
    }
  }
  addLines(f, leaders, l.first, 1);
  for (const PlacedLabel& p : l.placed) {
    addRect(f, p.patch.x, p.patch.y, p.patch.width, p.patch.height, LABEL_HALO_COLOUR);
  }
  const FigureFont font = l.large ? FigureFont::SANS_18 : FigureFont::SANS_12;
  for (const PlacedLabel& p : l.placed) {
    // The colour goes by the anchor's index, not the label's place in the list: with split 3,
    // anchors 0 to 2 take `first` and the others `rest`.
    const bool isFirst = static_cast<std::size_t>(p.anchor) < l.split;
    addText(f, p.x, p.y, p.text, isFirst ? l.first : l.rest, font);
  }
}

// Each mark as the writers draw it: a batch with a colour for each of its groups as one
// item a group, round dots one item each.
void add(Figure& f, const Frame& frame, const FrameItem& item, const Projection& to) {
  const FrameStyle& style = item.style;
  const Point* p = frame.pointsOf(item);
  switch (item.shape) {
    case FrameShape::LINES:
      if (item.perGroup) {
        // The bound drops an odd last point: 5 points give lines for k = 0 and 1, and the fifth is
        // left out.
        for (std::size_t k = 0; 2 * k + 1 < item.count; ++k) {
          addLines(f, projected(frame, item, to, 2 * k, 2), colourOf(frame, item, k), style.width);
        }
      } else if (item.count >= 2) {
        addItem(f, FigureShape::LINES, style, style.colour,
                projected(frame, item, to, 0, item.count));
      }
      break;
    case FrameShape::LINE_LOOP:
      if (item.count >= 2) {
        addItem(f, FigureShape::LINE_LOOP, style, style.colour,
                projected(frame, item, to, 0, item.count));
      }
      break;
    case FrameShape::TRIANGLES:
      if (item.perGroup) {
        // Likewise in threes: 7 points give two triangles, from points 0 to 2 and 3 to 5, and the
        // seventh is left out.
        for (std::size_t k = 0; 3 * k + 2 < item.count; ++k) {
          addItem(f, FigureShape::TRIANGLES, style, colourOf(frame, item, k),
                  projected(frame, item, to, 3 * k, 3));
        }
      } else if (item.count >= 3) {
        addItem(f, FigureShape::TRIANGLES, style, style.colour,
                projected(frame, item, to, 0, item.count));
      }
      break;
    case FrameShape::DOTS:
      addDots(f, projected(frame, item, to, 0, item.count), style.colour, style.width);
      break;
    case FrameShape::ROUND_DOTS:
      for (std::size_t k = 0; k < item.count; ++k) {
        addDots(f, {to.at(item, p[k])}, colourOf(frame, item, k), style.width, true);
      }
      break;
    case FrameShape::SEGMENT:
      if (item.count == 2) {
        // The line goes first so that its end dots lie over it.
        addLines(f, projected(frame, item, to, 0, 2), style.colour, style.width);
        addDots(f, projected(frame, item, to, 0, 2), style.colour, style.endDot);
      }
      break;
    case FrameShape::RECT:
      if (item.count == 2) {
        // points[1] is a size, not a place, so both points are read as they are and never
        // projected.
        addRect(f, static_cast<int>(p[0].x), static_cast<int>(p[0].y), static_cast<int>(p[1].x),
                static_cast<int>(p[1].y), style.colour);
      }
      break;
    case FrameShape::TEXT:
      if (item.count == 1) {
        addText(f, static_cast<int>(p[0].x), static_cast<int>(p[0].y), frame.textOf(item),
                style.colour, style.font);
      }
      break;
    case FrameShape::LABELS:
      labels(f, frame.labelsOf(item));
      break;
  }
}

}  // namespace

// The strip's matrices are worked out once from frame.strip, so the frame must be fully built
// before it is handed over.
Figure frameFigure(const Frame& frame, const ViewMatrices& view) {
  Figure f;
  f.width = view.viewport[2];
  f.height = view.viewport[3];
  f.background = BACKGROUND_COLOUR;
  const Projection to{view, squashedMatrices(view, frame.strip)};
  for (const FrameItem& item : frame.items) {
    add(f, frame, item, to);
  }
  return f;
}
