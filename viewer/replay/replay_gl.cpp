#include "viewer/replay/replay_gl.h"

#include <algorithm>

#include "viewer/camera/camera_gl.h"
#include "viewer/camera/squash.h"
#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/label_patches_gl.h"
#include "viewer/draw/labels.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/draw/primitives_gl.h"
#include "viewer/replay/caption_font_gl.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/replay/replay_steps.h"
#include "viewer/replay/replay_style.h"
#include "viewer/replay/selection_gl.h"
#include "viewer/replay/shown_step.h"
#include "viewer/replay/step_look.h"

namespace {

// Where a scene point lands in the window; false when it is off the window or
// outside the depth range, so that what is not drawn gets no text either.
bool project(Point p, const ShownMatrices& m, int& x, int& y) {
  WindowPoint w;
  if (gluProject(p.x, p.y, p.z, m.modelView, m.projection, m.viewport, &w.x, &w.y, &w.depth) !=
      GL_TRUE) {
    return false;
  }
  if (!inWindow(w, m.viewport[2], m.viewport[3])) {
    return false;
  }
  x = static_cast<int>(w.x);
  y = static_cast<int>(w.y);
  return true;
}

// The outline as the picture draws a segment; the diagonals in their look.
void drawStepSegment(const StepSegment& s, bool highContrast) {
  const SegmentLook look = segmentLook(s.role, highContrast);
  glLineWidth(look.width);
  if (s.role == SegmentRole::OUTLINE) {
    drawSegment(Segment(s.a, s.b));
    return;
  }
  glPointSize(look.endDot);
  colour(look.colour);
  lineWithEndDots(s.a, s.b);
}

// The caption's panel goes over the fills and lines, so that none runs through its
// text, but under the vertices' dots and labels, so that it hides no vertex.
void drawCaptionPanel(const ReplayView& view) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const CaptionFont& font = replayCaptionFont(view.highContrast);
  const Rect r = captionPanel(view.caption(viewport[2], font), viewport[3], font);
  glEnable(GL_SCISSOR_TEST);
  fillRect(r.x, r.y, r.width, r.height, PANEL_BORDER_COLOUR);
  fillRect(r.x + CAPTION_BORDER, r.y + CAPTION_BORDER, r.width - 2 * CAPTION_BORDER,
           r.height - 2 * CAPTION_BORDER, PANEL_COLOUR);
  glDisable(GL_SCISSOR_TEST);
}

// The caption's text, last of all.
void drawCaption(const ReplayView& view, const GLint viewport[4]) {
  const CaptionFont& font = replayCaptionFont(view.highContrast);
  const std::vector<std::string>& lines = view.caption(viewport[2], font);
  const CaptionLayout layout = captionLayout(static_cast<int>(lines.size()), 0, viewport[3], font);
  void* const glutFont = replayCaptionGlutFont(view.highContrast);
  colour(CAPTION_TEXT_COLOUR);
  int y = layout.firstLine;
  for (const std::string& line : lines) {
    text(layout.textX, y, glutFont, line.c_str());
    y -= font.lineHeight;
  }
}

}  // namespace

void drawReplayScene(const ReplayView& view) {
  const ReplayStep& step = view.step();
  const bool highContrast = view.highContrast;
  // The picture shrunk below the caption's strip; the projection is given back exactly
  // at the end (a float matrix read as doubles loads back as the same floats).
  GLint mode, viewport[4];
  GLdouble projection[16], squashed[16];
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  squashProjection(squashBelow(replayStrip(view), viewport[3]), projection, squashed);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(squashed);
  glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT |
               GL_ENABLE_BIT);
  glBegin(GL_TRIANGLES);
  for (const StepTriangle& t : step.triangles) {
    colour(t.fill);
    vertex(t.a);
    vertex(t.b);
    vertex(t.c);
  }
  glEnd();
  drawExplanationFill(view);
  colour(RAY_COLOUR);
  glLineWidth(replayLineWidth(1, highContrast));
  glBegin(GL_LINES);
  for (const Segment& r : step.rays) {
    vertex(r.a);
    vertex(r.b);
  }
  glEnd();
  for (const StepSegment& s : step.segments) {
    drawStepSegment(s, highContrast);
  }
  drawExplanation(view);
  drawCaptionPanel(view);
  drawSelectedRing(view);
  for (int i : step.passedOver) {
    if (i >= 0 && i < static_cast<int>(step.vertices.size())) {
      const StepVertex& v = step.vertices[i];
      dot(v.point, outerSize(v.mark) + RING_EXTRA, passedOverRing());
    }
  }
  for (const StepVertex& v : step.vertices) {
    if (markRinged(v.mark)) {
      dot(v.point, markSize(v.mark) + RING_EXTRA, Rgb{0, 0, 0});
    }
    dot(v.point, markSize(v.mark), markColour(v.mark));
    if (markHollow(v.mark)) {
      dot(v.point, markSize(v.mark) - 2 * HOLLOW_WALL, HOLE_COLOUR);
    }
  }
  glPopAttrib();
  glLoadMatrixd(projection);
  glMatrixMode(static_cast<GLenum>(mode));
}

void drawReplayText(const ReplayView& view) {
  const ReplayStep& step = view.step();
  // The colour, the raster position, the clear colour and the scissor come back as
  // they were.
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
  // As the scene drew.
  const ShownMatrices m = shownMatrices(replayStrip(view));
  const GLint* viewport = m.viewport;
  // Labels by default where the step is not crowded; l shows them on every step.
  if (step.labelsByDefault || view.labels) {
    static std::vector<LabelAnchor> anchors;
    anchors.clear();
    int x, y;
    for (const StepVertex& v : step.vertices) {
      if (!v.label.empty() && project(v.point, m, x, y)) {
        anchors.push_back({v.point, x, y, vertexLabelClearance(v.mark), v.label});
      }
    }
    const std::size_t labels = anchors.size();
    for (const StepNumber& n : step.numbers) {
      if (project(n.at, m, x, y)) {
        anchors.push_back({n.at, x, y, 3, n.text});
      }
    }
    const bool large = view.highContrast;
    // Clear of the caption's panel, so that no label is written over its text.
    const CaptionFont& font = replayCaptionFont(view.highContrast);
    const std::vector<std::string>& lines = view.caption(viewport[2], font);
    int longest = 0;
    for (const std::string& line : lines) {
      longest = std::max(longest, font.width(line));
    }
    const Rect r = captionLayout(static_cast<int>(lines.size()), longest, viewport[3], font).panel;
    const std::vector<PlacedLabel> placed =
        placeLabels(anchors, viewport[2], viewport[3], labelFont(large),
                    {LabelBox{r.x, r.y, r.width, r.height}});
    drawPlacedLabels(placed, labels, LABEL_COLOUR, NUMBER_COLOUR, large);
  }
  drawCaption(view, viewport);
  glPopAttrib();
}
