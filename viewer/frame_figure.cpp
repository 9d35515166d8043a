/*
 * Turns a viewer state into a list of figure items instead of GL calls. frameFigure picks the
 * replay's step or the scene, then lets the help panel follow; items are painted in the order they
 * are appended, so the sequence of calls is what decides what covers what. Geometry goes through a
 * Pen, which projects points with its matrices and carries the colour in force from one item to
 * the next. Panels and texts are placed directly in window pixels, with y growing upwards. The
 * scene and the triangulation record are read from globals, so both must be filled in before a
 * call.
 */
#include "viewer/frame_figure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "viewer/draw/font_metrics.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/draw/shapes.h"
#include "viewer/input/help_lines.h"
#include "viewer/replay/step_look.h"

namespace {

constexpr Rgb BACKGROUND{0.9f, 0.9f, 0.8f};  // the window's clear colour

// A font's width function is called with the text alone, so these two fix the size that
// sansTextWidth also wants.
int sans12(const std::string& s) {
  return sansTextWidth(12, s);
}

int sans18(const std::string& s) {
  return sansTextWidth(18, s);
}

// What the frame draws through one set of matrices, as GL would draw it: the colour a
// code outside the table leaves as it was.
struct Pen {
  Figure& figure;
  const ViewMatrices& m;
  // Starts white, like GL's own current colour, for a picture whose first code is outside the
  // table.
  Rgb current{1, 1, 1};

  // The depth is dropped, since painting order settles what is on top. The zeros keep the result
  // defined if projectPoint leaves its outputs unwritten.
  FigurePoint at(Point p) const {
    double x = 0, y = 0, z = 0;
    projectPoint(m, p.x, p.y, p.z, x, y, z);
    return {x, y};
  }
  // Each call may change `current`, so calls must follow the drawing order: code 12 after code 3
  // returns the colour of 3, and would return another if the two were swapped.
  Rgb code(ColourCode c, Palette palette = Palette::DEFAULT) {
    colourValues(c, current, palette);
    return current;
  }
  void segment(Point a, Point b, Rgb colour, float width) {
    addLines(figure, {at(a), at(b)}, colour, width);
  }
  void dot(Point p, float size, Rgb colour, bool round = false) {
    addDots(figure, {at(p)}, colour, size, round);
  }
  // The shape closes itself, so callers don't repeat the first point at the end.
  void loop(const std::vector<Point>& points, Rgb colour, float width) {
    FigureItem item;
    item.shape = FigureShape::LINE_LOOP;
    item.style.colour = colour;
    item.style.width = width;
    for (const Point& p : points) {
      item.points.push_back(at(p));
    }
    figure.items.push_back(std::move(item));
  }
  void triangles(const std::vector<Point>& points, Rgb colour) {
    FigureItem item;
    item.shape = FigureShape::TRIANGLES;
    item.style.colour = colour;
    for (const Point& p : points) {
      item.points.push_back(at(p));
    }
    // A verdict's fan may be empty; fewer than three points make no triangle, and no item is
    // added.
    if (item.points.size() >= 3) {
      figure.items.push_back(std::move(item));
    }
  }
};

std::vector<Point> circlePoints(const Circle& c) {
  std::vector<Point> points;
  for (int i = 0; i < CIRCLE_STEPS; ++i) {
    points.push_back(circlePosition(c, i));
  }
  return points;
}

void drawScene(Pen& pen) {
  for (const Circle& c : scene.circles) {
    pen.loop(circlePoints(c), pen.code(c.colour), 1);
  }
  for (const Line& l : scene.lines) {
    const LineEnds ends = lineEnds(l);
    pen.segment(ends.a, ends.b, pen.code(l.colour), 1);
  }
  for (const Segment& s : scene.segments) {
    // Looked up once, so that the line and both its end dots share one colour. The dots come after
    // their own line, but a later segment may still cross them.
    const Rgb c = pen.code(s.colour);
    pen.segment(s.a, s.b, c, 1);
    addDots(pen.figure, {pen.at(s.a), pen.at(s.b)}, c, 4);
  }
  for (const Point& p : scene.points) {
    pen.dot(p, 4, pen.code(p.colour));
  }
}

// As drawSceneHighContrast: wide lines, then every vertex's ring and then its dot, round,
// the last segment's ends first.
void drawSceneHighContrast(Pen& pen) {
  const Palette hc = Palette::HIGH_CONTRAST;
  for (const Circle& c : scene.circles) {
    pen.loop(circlePoints(c), pen.code(c.colour, hc), CONTRAST_LINE_WIDTH);
  }
  for (const Line& l : scene.lines) {
    const LineEnds ends = lineEnds(l);
    pen.segment(ends.a, ends.b, pen.code(l.colour, hc), CONTRAST_LINE_WIDTH);
  }
  for (const Segment& s : scene.segments) {
    pen.segment(s.a, s.b, pen.code(s.colour, hc), CONTRAST_LINE_WIDTH);
  }
  // Collected first because the list is walked twice, all rings before any dot. For an outline
  // edge followed by a diagonal it holds the diagonal's ends, the edge's ends, then the scene's
  // points.
  std::vector<std::pair<Point, ColourCode>> vertices;
  for (auto s = scene.segments.rbegin(); s != scene.segments.rend(); ++s) {
    vertices.push_back({s->a, s->colour});
    vertices.push_back({s->b, s->colour});
  }
  for (const Point& p : scene.points) {
    vertices.push_back({p, p.colour});
  }
  for (const auto& v : vertices) {
    pen.dot(v.first, CONTRAST_RING_SIZE, CONTRAST_RING_COLOUR, true);
  }
  // The rings bypass code(), so the colour in force is set by hand. A first vertex with a code
  // outside the table then takes the ring's colour, not the one the last segment left.
  pen.current = CONTRAST_RING_COLOUR;
  for (const auto& v : vertices) {
    pen.dot(v.first, CONTRAST_DOT_SIZE, pen.code(v.second, hc), true);
  }
}

// As selection_gl draws a verdict: the shades, the marks and the held vertex's ring, the
// flag the pass read faintly before the flag the step draws.
void verdictFills(Pen& pen, const VerdictMarks& m, bool faint) {
  pen.triangles(m.coneFan, faintColour(CONE_SHADE, faint));
  pen.triangles(m.reflexFan, faintColour(REFLEX_SHADE, faint));
}

// The dashes are drawn whatever the kind; the kind adds the ear's outline for a diagonal, one
// failed line for a cone, or the edge's pieces and the meeting point for a crossing.
void verdictMarks(Pen& pen, const VerdictMarks& m, bool faint, bool hc) {
  if (m.kind == VerdictKind::DIAGONAL) {
    pen.loop({m.ear[0], m.ear[1], m.ear[2]}, faintColour(EAR_OUTLINE, faint),
             replayLineWidth(EAR_OUTLINE_WIDTH, hc));
  }
  std::vector<FigurePoint> dashes;
  for (const Segment& s : m.dashes) {
    dashes.push_back(pen.at(s.a));
    dashes.push_back(pen.at(s.b));
  }
  addLines(pen.figure, dashes, faintColour(CANDIDATE_COLOUR, faint),
           replayLineWidth(CANDIDATE_WIDTH, hc));
  const Rgb failed = faintColour(FAILED_COLOUR, faint);
  const float width = replayLineWidth(FAILED_WIDTH, hc);
  if (m.kind == VerdictKind::CONE_AT_A || m.kind == VerdictKind::CONE_AT_B) {
    pen.segment(m.coneStart.a, m.coneStart.b, failed, width);
  } else if (m.kind == VerdictKind::CROSSING) {
    for (const Segment& s : m.edgePieces) {
      pen.segment(s.a, s.b, failed, width);
    }
    // A hollow dot is two discs, the smaller painted over the larger. The wall counts on both
    // sides, hence twice: a size of 10 with a wall of 2 would leave an inner disc of 6.
    pen.dot(m.meeting, MEETING_SIZE, faintColour(Rgb{0, 0, 0}, faint));
    pen.dot(m.meeting, MEETING_SIZE - 2 * HOLLOW_WALL, failed);
  }
}

// The inner disc paints over whatever lies beneath it, so this has to run before the vertices'
// marks, which then appear inside the hole.
void heldRing(Pen& pen, const VerdictMarks& m, bool faint) {
  if (m.holdsVertex) {
    pen.dot(m.heldVertex, HELD_RING_SIZE, faintColour(HELD_RING, faint));
    pen.dot(m.heldVertex, HELD_RING_SIZE - 2 * HOLLOW_WALL, HOLE_COLOUR);
  }
}

// Placed labels as drawPlacedLabels draws them: the leaders, the patches, the texts,
// the first `split` anchors' in `first`, the others' in `rest`.
void drawPlaced(Figure& f, const std::vector<PlacedLabel>& labels, std::size_t split, Rgb first,
                Rgb rest, bool large) {
  std::vector<FigurePoint> leaders;
  for (const PlacedLabel& l : labels) {
    if (l.leader) {
      // Half a pixel moves an end from the pixel's corner to its centre: 10 becomes 10.5.
      leaders.push_back({l.fromX + 0.5, l.fromY + 0.5});
      leaders.push_back({l.toX + 0.5, l.toY + 0.5});
    }
  }
  // Leaders go first so that the patches cover them, and all patches precede all texts so that no
  // patch hides a neighbour's text.
  addLines(f, leaders, first, 1);
  for (const PlacedLabel& l : labels) {
    addRect(f, l.patch.x, l.patch.y, l.patch.width, l.patch.height, LABEL_HALO_COLOUR);
  }
  const FigureFont font = large ? FigureFont::SANS_18 : FigureFont::SANS_12;
  for (const PlacedLabel& l : labels) {
    // `anchor` is the label's index in the anchors given to placeLabels: with a split of 5, anchor
    // 4 takes `first` and anchor 5 takes `rest`.
    const bool isFirst = static_cast<std::size_t>(l.anchor) < split;
    addText(f, l.x, l.y, l.text, isFirst ? first : rest, font);
  }
}

void drawReplay(Figure& f, const ReplayView& view, const ViewMatrices& unsquashed,
                const FigureFonts& fonts) {
  const bool hc = view.highContrast;
  const CaptionFont& captionFont = hc ? fonts.largeCaption : fonts.caption;
  const int width = unsquashed.viewport[2], height = unsquashed.viewport[3];
  // The caption is wrapped before anything is projected, because its line count sets the strip and
  // the strip sets the squashed matrices that all the geometry below uses.
  const std::vector<std::string>& lines = view.caption(width, captionFont);
  const ViewMatrices m =
      squashedMatrices(unsquashed, captionStrip(captionFont, static_cast<int>(lines.size())));
  Pen pen{f, m};
  const ReplayStep& step = view.step();
  for (const StepTriangle& t : step.triangles) {
    pen.triangles({t.a, t.b, t.c}, t.fill);
  }
  const Explanation& e = view.explanation();
  // The shades are kept apart from the marks: they go under the rays and segments, while the marks
  // go over them.
  if (e.shown) {
    if (e.readShown) {
      verdictFills(pen, e.read, true);
    }
    verdictFills(pen, e, false);
  }
  std::vector<FigurePoint> rays;
  for (const Segment& r : step.rays) {
    rays.push_back(pen.at(r.a));
    rays.push_back(pen.at(r.b));
  }
  addLines(f, rays, RAY_COLOUR, replayLineWidth(1, hc));
  for (const StepSegment& s : step.segments) {
    const SegmentLook look = segmentLook(s.role, hc);
    pen.segment(s.a, s.b, look.colour, look.width);
    addDots(f, {pen.at(s.a), pen.at(s.b)}, look.colour, look.endDot);
  }
  if (e.shown) {
    if (e.readShown) {
      verdictMarks(pen, e.read, true, hc);
    }
    verdictMarks(pen, e, false, hc);
  }
  const Rect r = captionPanel(lines, height, captionFont);
  // The border is a full rectangle with a smaller one painted on it, inset by the border's width
  // on each side.
  addRect(f, r.x, r.y, r.width, r.height, PANEL_BORDER_COLOUR);
  addRect(f, r.x + CAPTION_BORDER, r.y + CAPTION_BORDER, r.width - 2 * CAPTION_BORDER,
          r.height - 2 * CAPTION_BORDER, PANEL_COLOUR);
  if (e.shown) {
    if (e.readShown) {
      heldRing(pen, e.read, true);
    }
    heldRing(pen, e, false);
    // The index isn't checked here, so an explanation may be shown only while `selected` names a
    // vertex of this step.
    const float size =
        selectedRingSize(step.vertices[static_cast<std::size_t>(view.replay.selected)].mark);
    pen.dot(e.vertex, size, SELECTED_RING);
    pen.dot(e.vertex, size - 2 * HOLLOW_WALL, HOLE_COLOUR);
  }
  // Indices outside the step's vertices are skipped. The ring is a whole disc, sized from the
  // mark's outer size so that it still shows around a mark with a ring of its own.
  for (int i : step.passedOver) {
    if (i >= 0 && i < static_cast<int>(step.vertices.size())) {
      const StepVertex& v = step.vertices[static_cast<std::size_t>(i)];
      pen.dot(v.point, outerSize(v.mark) + RING_EXTRA, passedOverRing());
    }
  }
  // Up to three discs a vertex, from large to small: the black ring, the mark, the hole. Another
  // order would bury the smaller ones.
  for (const StepVertex& v : step.vertices) {
    if (markRinged(v.mark)) {
      pen.dot(v.point, markSize(v.mark) + RING_EXTRA, Rgb{0, 0, 0});
    }
    pen.dot(v.point, markSize(v.mark), markColour(v.mark));
    if (markHollow(v.mark)) {
      pen.dot(v.point, markSize(v.mark) - 2 * HOLLOW_WALL, HOLE_COLOUR);
    }
  }
  // The text, as drawReplayText writes it.
  if (step.labelsByDefault || view.labels) {
    std::vector<LabelAnchor> anchors;
    double x, y, z;
    for (const StepVertex& v : step.vertices) {
      // projectPoint must stay ahead of inWindow, as it fills in x, y and z. A vertex without a
      // label, or one that falls outside the window, gets no anchor.
      if (!v.label.empty() && projectPoint(m, v.point.x, v.point.y, v.point.z, x, y, z) &&
          inWindow({x, y, z}, width, height)) {
        anchors.push_back({v.point, static_cast<int>(x), static_cast<int>(y),
                           vertexLabelClearance(v.mark), v.label});
      }
    }
    // The vertices' labels are all in by now, so this count is the split between their colour and
    // that of the numbers added next.
    const std::size_t labels = anchors.size();
    for (const StepNumber& n : step.numbers) {
      if (projectPoint(m, n.at.x, n.at.y, n.at.z, x, y, z) && inWindow({x, y, z}, width, height)) {
        anchors.push_back({n.at, static_cast<int>(x), static_cast<int>(y), 3, n.text});
      }
    }
    // The caption's panel is passed along as a box for the placement to reckon with.
    drawPlaced(f,
               placeLabels(anchors, width, height, hc ? fonts.largeLabel : fonts.label,
                           {LabelBox{r.x, r.y, r.width, r.height}}),
               labels, LABEL_COLOUR, NUMBER_COLOUR, hc);
  }
  const CaptionLayout layout =
      captionLayout(static_cast<int>(lines.size()), 0, height, captionFont);
  int lineY = layout.firstLine;
  for (const std::string& line : lines) {
    // Must be the font the caption was measured with, or the wrapping and the panel's size won't
    // fit the text.
    addText(f, layout.textX, lineY, line, CAPTION_TEXT_COLOUR,
            hc ? FigureFont::SANS_18 : FigureFont::FIXED_15);
    lineY -= captionFont.lineHeight;
  }
}

void drawSceneLabels(Figure& f, const ViewMatrices& m, const FigureFonts& fonts, bool large) {
  const OrderingRecord& ordering = triangulationRecord.ordering;
  std::vector<LabelAnchor> anchors;
  for (int i = 0; i < ordering.count; ++i) {
    const Point v = orderedPoint(ordering, i);
    WindowPoint p;
    // Tested before vertexAnchor, which needs the projected point and can itself turn a vertex
    // down.
    if (!projectPoint(m, v.x, v.y, v.z, p.x, p.y, p.depth)) {
      continue;
    }
    LabelAnchor anchor;
    if (vertexAnchor(i, ordering.order[i], v, p, m.viewport[2], m.viewport[3], anchor)) {
      anchors.push_back(anchor);
    }
  }
  // With the split at the number of anchors, every label counts as one of the first.
  drawPlaced(
      f, placeLabels(anchors, m.viewport[2], m.viewport[3], large ? fonts.largeLabel : fonts.label),
      anchors.size(), LABEL_COLOUR, LABEL_COLOUR, large);
}

// As the help panel is drawn: keys in one column, what they do in the next.
void drawHelp(Figure& f, ViewerState& state, const FigureFonts& fonts) {
  const std::vector<HelpLine> lines = helpLines();
  const bool large = state.overlays.highContrast;
  const LabelFont& font = large ? fonts.largeLabel : fonts.label;
  const FigureFont figureFont = large ? FigureFont::SANS_18 : FigureFont::SANS_12;
  const int lineHeight = large ? LARGE_PANEL_LINE_HEIGHT : PANEL_LINE_HEIGHT;
  // The title is drawn in the 18 font in either contrast, so it is measured with the large one;
  // the meanings' column is at least as wide as it.
  int keysWidth = 0, meaningWidth = fonts.largeLabel.width(HELP_TITLE);
  for (const HelpLine& line : lines) {
    keysWidth = std::max(keysWidth, font.width(line.keys));
    meaningWidth = std::max(meaningWidth, font.width(line.meaning));
  }
  const int width = 2 * PANEL_PADDING + keysWidth + PANEL_COLUMN_GAP + meaningWidth;
  // Two lines more than the rows: one for the title, half for the gap under it, half below the
  // last row. Ten rows of 20 take 240 besides the padding.
  const int height = 2 * PANEL_PADDING + lineHeight * (static_cast<int>(lines.size()) + 2);
  const CaptionFont& captionFont = state.overlays.highContrast ? fonts.largeCaption : fonts.caption;
  // The replay's caption is wrapped again at this width, for its line count to set the panel's
  // top; outside the replay it counts as no lines.
  const int captionLines =
      state.replay.active ? static_cast<int>(replayView(state).caption(f.width, captionFont).size())
                          : 0;
  const int left = PANEL_MARGIN, top = helpPanelTop(f.height, captionLines, captionFont);
  addRect(f, left - PANEL_BORDER, top - height - PANEL_BORDER, width + 2 * PANEL_BORDER,
          height + 2 * PANEL_BORDER, PANEL_BORDER_COLOUR);
  addRect(f, left, top - height, width, height, PANEL_COLOUR);
  int y = top - PANEL_PADDING - lineHeight + 4;
  addText(f, left + PANEL_PADDING, y, HELP_TITLE, PANEL_TEXT_COLOUR, FigureFont::SANS_18);
  y -= lineHeight / 2;
  for (const HelpLine& line : lines) {
    y -= lineHeight;
    addText(f, left + PANEL_PADDING, y, line.keys, PANEL_KEY_COLOUR, figureFont);
    addText(f, left + PANEL_PADDING + keysWidth + PANEL_COLUMN_GAP, y, line.meaning,
            PANEL_TEXT_COLOUR, figureFont);
  }
}

}  // namespace

const FigureFonts& windowlessFonts() {
  // Built on the first call and kept until the program ends, so the reference stays valid. The
  // order of the values follows FigureFonts' members.
  static const FigureFonts fonts{
      {LABEL_ASCENT, LABEL_DESCENT, sans12},
      {LARGE_LABEL_ASCENT, LARGE_LABEL_DESCENT, sans18},
      fixedCaptionFont(),
      {LARGE_CAPTION_LINE_HEIGHT, LARGE_CAPTION_ASCENT, LARGE_CAPTION_DESCENT, sans18}};
  return fonts;
}

Figure frameFigure(ViewerState& state, const ViewMatrices& view, const FigureFonts& fonts) {
  Figure f;
  f.width = view.viewport[2];
  f.height = view.viewport[3];
  f.background = BACKGROUND;
  if (state.replay.active) {
    // Takes the unsquashed view, since drawReplay does the squashing; passing squashed matrices
    // would apply the strip twice. It also handles its own labels.
    drawReplay(f, replayView(state), view, fonts);
  } else {
    Pen pen{f, view};
    if (state.overlays.highContrast) {
      drawSceneHighContrast(pen);
    } else {
      drawScene(pen);
    }
    if (state.overlays.labels) {
      drawSceneLabels(f, view, fonts, state.overlays.highContrast);
    }
  }
  // Last, so that the panel covers the picture and its labels.
  if (state.overlays.help) {
    drawHelp(f, state, fonts);
  }
  return f;
}
