#include "viewer/overlays_gl.h"

#include <algorithm>
#include <vector>

#include "scene/triangulation_record.h"
#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/label_patches_gl.h"
#include "viewer/draw/labels.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/input/help_lines.h"
#include "viewer/replay/caption_font_gl.h"
#include "viewer/replay/caption_panel.h"

namespace {

void* const PANEL_FONT = GLUT_BITMAP_HELVETICA_12;
void* const LARGE_PANEL_FONT = GLUT_BITMAP_HELVETICA_18;
void* const TITLE_FONT = GLUT_BITMAP_HELVETICA_18;

// Each label on a patch of the background's colour, as the replay's, so that a line
// through it leaves it readable; placed so that none covers another; in high contrast
// in the replay's large font.
void drawLabels(const GLint viewport[4], bool large) {
  GLdouble modelView[16], projection[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  // The table as ordered: the clipping has since emptied the vertex table.
  const OrderingRecord& ordering = triangulationRecord.ordering;
  static std::vector<LabelAnchor> anchors;
  anchors.clear();
  for (int i = 0; i < ordering.count; ++i) {
    const Point v = orderedPoint(ordering, i);
    WindowPoint p;
    if (gluProject(v.x, v.y, v.z, modelView, projection, viewport, &p.x, &p.y, &p.depth) !=
        GL_TRUE) {
      continue;
    }
    LabelAnchor anchor;
    if (vertexAnchor(i, ordering.order[i], v, p, viewport[2], viewport[3], anchor)) {
      anchors.push_back(anchor);
    }
  }
  drawPlacedLabels(placeLabels(anchors, viewport[2], viewport[3], labelFont(large)), anchors.size(),
                   LABEL_COLOUR, LABEL_COLOUR, large);
}

// The panel hangs from the window's top left corner (below the replay's caption): keys in one
// column, what they do in the next.
void drawHelp(ViewerState& state, const GLint viewport[4]) {
  const std::vector<HelpLine> lines = helpLines();
  const bool large = state.overlays.highContrast;
  void* const font = large ? LARGE_PANEL_FONT : PANEL_FONT;
  const int lineHeight = large ? LARGE_PANEL_LINE_HEIGHT : PANEL_LINE_HEIGHT;
  int keysWidth = 0, meaningWidth = textWidth(TITLE_FONT, HELP_TITLE);
  for (const HelpLine& line : lines) {
    keysWidth = std::max(keysWidth, textWidth(font, line.keys));
    meaningWidth = std::max(meaningWidth, textWidth(font, line.meaning));
  }
  const int width = 2 * PANEL_PADDING + keysWidth + PANEL_COLUMN_GAP + meaningWidth;
  const int height = 2 * PANEL_PADDING + lineHeight * (static_cast<int>(lines.size()) + 2);
  const CaptionFont& captionFont = replayCaptionFont(state.overlays.highContrast);
  const int captionLines =
      state.replay.active
          ? static_cast<int>(replayView(state).caption(viewport[2], captionFont).size())
          : 0;
  const int left = PANEL_MARGIN, top = helpPanelTop(viewport[3], captionLines, captionFont);
  glEnable(GL_SCISSOR_TEST);
  fillRect(left - PANEL_BORDER, top - height - PANEL_BORDER, width + 2 * PANEL_BORDER,
           height + 2 * PANEL_BORDER, PANEL_BORDER_COLOUR);
  fillRect(left, top - height, width, height, PANEL_COLOUR);
  glDisable(GL_SCISSOR_TEST);

  int y = top - PANEL_PADDING - lineHeight + 4;
  colour(PANEL_TEXT_COLOUR);
  text(left + PANEL_PADDING, y, TITLE_FONT, HELP_TITLE);
  y -= lineHeight / 2;
  for (const HelpLine& line : lines) {
    y -= lineHeight;
    colour(PANEL_KEY_COLOUR);
    text(left + PANEL_PADDING, y, font, line.keys);
    colour(PANEL_TEXT_COLOUR);
    text(left + PANEL_PADDING + keysWidth + PANEL_COLUMN_GAP, y, font, line.meaning);
  }
}

}  // namespace

void drawOverlays(ViewerState& state) {
  if (!state.overlays.anyOverlay()) {
    return;
  }
  // The colour, the raster position, the clear colour and the scissor come back as
  // they were, so the next frame draws exactly as without overlays.
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (state.overlays.labels && !state.replay.active) {  // the replay labels its own steps
    drawLabels(viewport, state.overlays.highContrast);
  }
  if (state.overlays.help) {
    drawHelp(state, viewport);
  }
  glPopAttrib();
}
