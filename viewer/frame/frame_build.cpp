#include "viewer/frame/frame_build.h"

#include <algorithm>
#include <string>
#include <vector>

#include "viewer/draw/overlay_style.h"
#include "viewer/frame/replay_items.h"
#include "viewer/frame/scene_items.h"
#include "viewer/input/help_lines.h"

namespace {

// Each vertex as ordered labelled, on a patch of the background's colour so that a line
// through it leaves it readable; placed so that none covers another; in high contrast in
// the large font. The clipping has since emptied the vertex table: the record keeps it.
void sceneLabels(Frame& f, const TriangulationRecord& record, FrameView& view,
                 const FrameFonts& fonts, bool large) {
  const ViewMatrices& m = view.matrices();
  const OrderingRecord& ordering = record.ordering;
  std::vector<LabelAnchor> anchors;
  for (int i = 0; i < ordering.count; ++i) {
    const Point v = orderedPoint(ordering, i);
    WindowPoint p;
    if (!view.project(m, v.x, v.y, v.z, p.x, p.y, p.depth)) {
      continue;
    }
    LabelAnchor anchor;
    if (vertexAnchor(i, ordering.order[i], v, p, m.viewport[2], m.viewport[3], anchor)) {
      anchors.push_back(anchor);
    }
  }
  const std::size_t count = anchors.size();
  addLabels(f, placeLabels(anchors, m.viewport[2], m.viewport[3], fonts.labelFor(large)), count,
            LABEL_COLOUR, LABEL_COLOUR, large);
}

// The help panel hangs from the window's top left corner (below the replay's caption):
// keys in one column, what they do in the next.
void helpPanel(Frame& f, const FrameInput& in, const ViewMatrices& m, const FrameFonts& fonts) {
  const std::vector<HelpLine> lines = helpLines();
  const bool large = in.overlays.highContrast;
  const LabelFont& font = fonts.labelFor(large);
  const FigureFont figureFont = large ? FigureFont::SANS_18 : FigureFont::SANS_12;
  const int lineHeight = large ? LARGE_PANEL_LINE_HEIGHT : PANEL_LINE_HEIGHT;
  int keysWidth = 0, meaningWidth = fonts.largeLabel.width(HELP_TITLE);
  for (const HelpLine& line : lines) {
    keysWidth = std::max(keysWidth, font.width(line.keys));
    meaningWidth = std::max(meaningWidth, font.width(line.meaning));
  }
  const int width = 2 * PANEL_PADDING + keysWidth + PANEL_COLUMN_GAP + meaningWidth;
  const int height = 2 * PANEL_PADDING + lineHeight * (static_cast<int>(lines.size()) + 2);
  const CaptionFont& captionFont = fonts.captionFor(large);
  const int captionLines =
      in.replay != nullptr ? static_cast<int>(in.replay->caption(m.viewport[2], captionFont).size())
                           : 0;
  const int left = PANEL_MARGIN, top = helpPanelTop(m.viewport[3], captionLines, captionFont);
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

void buildFrame(Frame& out, const FrameInput& in, FrameView& view, const FrameFonts& fonts) {
  out.clear();
  const OverlayState& overlays = in.overlays;
  if (in.replay != nullptr) {
    const ViewMatrices& m = view.matrices();
    const CaptionFont& font = fonts.captionFor(in.replay->highContrast);
    out.look = PictureLook::REPLAY;
    out.strip =
        captionStrip(font, static_cast<int>(in.replay->caption(m.viewport[2], font).size()));
    replayPicture(out, *in.replay, m, fonts);
  } else if (overlays.highContrast) {
    out.look = PictureLook::HIGH_CONTRAST;
    sceneItemsHighContrast(out, in.scene);
  } else {
    sceneItems(out, in.scene);
  }
  out.endPart(FramePart::PICTURE);
  if (in.replay != nullptr) {
    replayText(out, *in.replay, view, fonts);
  }
  out.endPart(FramePart::REPLAY_TEXT);
  // No item while every overlay is off: the default picture, call for call.
  out.overlays = overlays.anyOverlay();
  if (overlays.labels && in.replay == nullptr) {  // the replay labels its own steps
    sceneLabels(out, in.record, view, fonts, overlays.highContrast);
  }
  if (overlays.help) {
    helpPanel(out, in, view.matrices(), fonts);
  }
  out.endPart(FramePart::OVERLAYS);
}
