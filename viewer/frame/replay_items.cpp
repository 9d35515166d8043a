/*
 * Lays out a replay step as frame items, in two calls that fill separate parts of the frame.
 * replayPicture adds fills, lines, the caption's panel and the vertices' dots; replayText then
 * adds the labels and the caption's words. Order decides what covers what, as later items lie over
 * earlier ones. Both take the caption through captionOf, so that panel and text agree on its
 * lines, and replayText needs Frame::strip set beforehand.
 */
#include "viewer/frame/replay_items.h"

#include <string>
#include <vector>

#include "viewer/draw/overlay_style.h"
#include "viewer/replay/replay_style.h"

namespace {

// The caption depends on the window's width and on the font, so each use must ask with the same
// two.
const std::vector<std::string>& captionOf(const ReplayView& replay, const ViewMatrices& view,
                                          const FrameFonts& fonts) {
  return replay.caption(view.viewport[2], fonts.captionFor(replay.highContrast));
}

FrameStyle coloured(Rgb colour, float width = 1) {
  FrameStyle style;
  style.colour = colour;
  style.width = width;
  return style;
}

// A line of its own width, set before its colour; the rays' the other way round.
constexpr FrameCalls OWN_WIDTH{true, true, false};
// RAY_CALLS differs from OWN_WIDTH only in colourFirst: the same picture, with the calls in
// another order.
constexpr FrameCalls RAY_CALLS{true, true, true};

// One item a dot, so dots laid on the same point cover each other in call order; the rings and
// hollow marks below rely on that.
void dot(Frame& f, Point p, float size, Rgb colour) {
  beginItem(f, FrameShape::DOTS, FrameSpace::STRIP, coloured(colour, size));
  addItemPoint(f, p);
}

void wideSegment(Frame& f, const Segment& s, float width, Rgb colour) {
  beginItem(f, FrameShape::LINES, FrameSpace::STRIP, coloured(colour, width), OWN_WIDTH);
  addItemPoint(f, s.a);
  addItemPoint(f, s.b);
}

// The points are already in threes, as TRIANGLES takes them; an empty list adds no item.
void fan(Frame& f, const std::vector<Point>& points, Rgb colour) {
  if (points.empty()) {
    return;
  }
  beginItem(f, FrameShape::TRIANGLES, FrameSpace::STRIP, coloured(colour));
  for (const Point& p : points) {
    addItemPoint(f, p);
  }
}

// The verdict's shades: the flag the pass read faintly, under the flag the step draws.
void verdictFills(Frame& f, const VerdictMarks& m, bool faint) {
  fan(f, m.coneFan, faintColour(CONE_SHADE, faint));
  fan(f, m.reflexFan, faintColour(REFLEX_SHADE, faint));
}

// The candidate's dashes are drawn for every verdict. A DIAGONAL adds the ear's outline beneath
// them; a cone failure or a crossing adds, on top, the lines that show why it failed.
void verdictMarks(Frame& f, const VerdictMarks& m, bool faint, bool hc) {
  if (m.kind == VerdictKind::DIAGONAL) {
    beginItem(f, FrameShape::LINE_LOOP, FrameSpace::STRIP,
              coloured(faintColour(EAR_OUTLINE, faint), replayLineWidth(EAR_OUTLINE_WIDTH, hc)),
              OWN_WIDTH);
    for (const Point& p : m.ear) {
      addItemPoint(f, p);
    }
  }
  beginItem(f, FrameShape::LINES, FrameSpace::STRIP,
            coloured(faintColour(CANDIDATE_COLOUR, faint), replayLineWidth(CANDIDATE_WIDTH, hc)),
            OWN_WIDTH);
  for (const Segment& s : m.dashes) {
    addItemPoint(f, s.a);
    addItemPoint(f, s.b);
  }
  const Rgb failed = faintColour(FAILED_COLOUR, faint);
  const float width = replayLineWidth(FAILED_WIDTH, hc);
  if (m.kind == VerdictKind::CONE_AT_A || m.kind == VerdictKind::CONE_AT_B) {
    wideSegment(f, m.coneStart, width, failed);
  } else if (m.kind == VerdictKind::CROSSING) {
    for (const Segment& s : m.edgePieces) {
      wideSegment(f, s, width, failed);
    }
    // A black dot with a smaller one over it leaves a black wall of HOLLOW_WALL on each side,
    // hence twice the wall off the size: size 10 and wall 2 would give an inner dot of 6.
    dot(f, m.meeting, MEETING_SIZE, faintColour(Rgb{0, 0, 0}, faint));
    dot(f, m.meeting, MEETING_SIZE - 2 * HOLLOW_WALL, failed);
  }
}

// A ring is a full dot with a smaller one in the hole's colour over it; nothing is added when the
// verdict holds no vertex.
void heldRing(Frame& f, const VerdictMarks& m, bool faint) {
  if (m.holdsVertex) {
    dot(f, m.heldVertex, HELD_RING_SIZE, faintColour(HELD_RING, faint));
    dot(f, m.heldVertex, HELD_RING_SIZE - 2 * HOLLOW_WALL, HOLE_COLOUR);
  }
}

}  // namespace

void replayPicture(Frame& f, const ReplayView& replay, const ViewMatrices& view,
                   const FrameFonts& fonts) {
  const bool hc = replay.highContrast;
  const ReplayStep& step = replay.step();
  const Explanation& e = replay.explanation();
  // The triangles cut so far, each in its fill, in one batch.
  beginItem(f, FrameShape::TRIANGLES, FrameSpace::STRIP, FrameStyle{}).perGroup = true;
  // One colour for every three points keeps the two arrays in step: triangle k = 2 takes the
  // batch's third colour and its points 6, 7 and 8.
  for (const StepTriangle& t : step.triangles) {
    addGroupColour(f, {t.fill, true});
    addItemPoint(f, t.a);
    addItemPoint(f, t.b);
    addItemPoint(f, t.c);
  }
  if (e.shown) {
    // The verdict read earlier goes in first and faint, so that the step's own verdict covers it
    // where they meet. The same order is kept for the marks and the rings below.
    if (e.readShown) {
      verdictFills(f, e.read, true);
    }
    verdictFills(f, e, false);
  }
  beginItem(f, FrameShape::LINES, FrameSpace::STRIP, coloured(RAY_COLOUR, replayLineWidth(1, hc)),
            RAY_CALLS);
  for (const Segment& r : step.rays) {
    addItemPoint(f, r.a);
    addItemPoint(f, r.b);
  }
  for (const StepSegment& s : step.segments) {
    const SegmentLook look = segmentLook(s.role, hc);
    FrameStyle style = coloured(look.colour, look.width);
    // Only a SEGMENT reads endDot; its width serves the line alone.
    style.endDot = look.endDot;
    beginItem(f, FrameShape::SEGMENT, FrameSpace::STRIP, style, OWN_WIDTH);
    addItemPoint(f, s.a);
    addItemPoint(f, s.b);
  }
  if (e.shown) {
    if (e.readShown) {
      verdictMarks(f, e.read, true, hc);
    }
    verdictMarks(f, e, false, hc);
  }
  // The caption's panel goes over the fills and lines, so that none runs through its
  // text, but under the vertices' dots and labels, so that it hides no vertex.
  const PixelRect r =
      captionPanel(captionOf(replay, view, fonts), view.viewport[3], fonts.captionFor(hc));
  addRect(f, r.x, r.y, r.width, r.height, PANEL_BORDER_COLOUR);
  // The border is the larger rectangle showing round this one, so the size loses the border on
  // both sides.
  addRect(f, r.x + CAPTION_BORDER, r.y + CAPTION_BORDER, r.width - 2 * CAPTION_BORDER,
          r.height - 2 * CAPTION_BORDER, PANEL_COLOUR);
  if (e.shown) {
    if (e.readShown) {
      heldRing(f, e.read, true);
    }
    heldRing(f, e, false);
    // While an explanation is shown, `selected` must be an index into this step's vertices. The
    // ring's size follows that vertex's mark, so that the mark's own dot, drawn later, sits inside
    // it.
    const float size =
        selectedRingSize(step.vertices[static_cast<std::size_t>(replay.replay.selected)].mark);
    dot(f, e.vertex, size, SELECTED_RING);
    dot(f, e.vertex, size - 2 * HOLLOW_WALL, HOLE_COLOUR);
  }
  for (int i : step.passedOver) {
    // Indices that name no vertex of this step are skipped.
    if (i >= 0 && i < static_cast<int>(step.vertices.size())) {
      const StepVertex& v = step.vertices[static_cast<std::size_t>(i)];
      // Added before the vertices' dots, so that the dot covers the middle and only a rim of the
      // ring shows.
      dot(f, v.point, outerSize(v.mark) + RING_EXTRA, passedOverRing());
    }
  }
  for (const StepVertex& v : step.vertices) {
    // Up to three dots on one point, largest first: a black rim if ringed, the mark's colour, then
    // the hole if hollow. In another order the larger would hide the smaller.
    if (markRinged(v.mark)) {
      dot(f, v.point, markSize(v.mark) + RING_EXTRA, Rgb{0, 0, 0});
    }
    dot(f, v.point, markSize(v.mark), markColour(v.mark));
    if (markHollow(v.mark)) {
      dot(f, v.point, markSize(v.mark) - 2 * HOLLOW_WALL, HOLE_COLOUR);
    }
  }
}

// Labels and numbers go in as one set, so that they are placed clear of each other; the caption
// follows as one text item a line.
void replayText(Frame& f, const ReplayView& replay, FrameView& view, const FrameFonts& fonts) {
  const bool hc = replay.highContrast;
  const ReplayStep& step = replay.step();
  const CaptionFont& font = fonts.captionFor(hc);
  const std::vector<std::string>& lines = captionOf(replay, view.matrices(), fonts);
  const int width = view.matrices().viewport[2], height = view.matrices().viewport[3];
  // Labels by default where the step is not crowded; l shows them on every step.
  if (step.labelsByDefault || replay.labels) {
    // As the picture is drawn: squashed below the caption.
    const ViewMatrices m = squashedMatrices(view.matrices(), f.strip);
    std::vector<LabelAnchor> anchors;
    double x, y, z;
    for (const StepVertex& v : step.vertices) {
      // The order of the tests matters: inWindow reads x, y and z only once project has set them.
      if (!v.label.empty() && view.project(m, v.point.x, v.point.y, v.point.z, x, y, z) &&
          inWindow({x, y, z}, width, height)) {
        anchors.push_back({v.point, static_cast<int>(x), static_cast<int>(y),
                           vertexLabelClearance(v.mark), v.label});
      }
    }
    // Marks where vertex labels end and numbers begin: with 5 labels and 4 numbers, anchors 0 to 4
    // take LABEL_COLOUR and 5 to 8 NUMBER_COLOUR.
    const std::size_t labels = anchors.size();
    for (const StepNumber& n : step.numbers) {
      if (view.project(m, n.at.x, n.at.y, n.at.z, x, y, z) && inWindow({x, y, z}, width, height)) {
        anchors.push_back({n.at, static_cast<int>(x), static_cast<int>(y), 3, n.text});
      }
    }
    // Clear of the caption's panel, so that no label is written over its text.
    const PixelRect r = captionPanel(lines, height, font);
    addLabels(f, placeLabels(anchors, width, height, fonts.labelFor(hc), {r}), labels, LABEL_COLOUR,
              NUMBER_COLOUR, hc);
  }
  // The caption's text, last of all, in one colour.
  const CaptionLayout layout = captionLayout(static_cast<int>(lines.size()), 0, height, font);
  int lineY = layout.firstLine;
  bool first = true;
  for (const std::string& line : lines) {
    // `first` is passed as setsColour: the first line sets the colour, and the others keep the one
    // in force.
    addText(f, layout.textX, lineY, line, CAPTION_TEXT_COLOUR,
            hc ? FigureFont::SANS_18 : FigureFont::FIXED_15, first);
    first = false;
    // Window y runs upward, so the next line down has the smaller y.
    lineY -= font.lineHeight;
  }
}
