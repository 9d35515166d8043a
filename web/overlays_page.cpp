// The page's labels and help panel: the same lines and positions as the window's
// (labels, help_lines, overlay_style), drawn as HTML text over the canvas, since
// emscripten's GLUT has no bitmap fonts. The page is told only when what it shows
// changes, so a still picture costs no page work.
#include "viewer/overlays.h"

#include <GL/glu.h>
#include <emscripten.h>

#include <string>
#include <vector>

#include "scene/ordered_polygon.h"
#include "viewer/help_lines.h"
#include "viewer/labels.h"
#include "viewer/overlay_state.h"
#include "viewer/overlay_style.h"

// Shows what `lines` holds, one item a line: first "S" and the style (the colours as
// CSS, then the panel's margin, padding, border, line height and column gap in
// pixels); then for each label "L", x, y (window pixels from the lower left, the
// text's baseline) and its text; for the help panel "H" and its title, then "K" with
// the keys and "M" with what they do, line by line. Only the style when every overlay
// is off. Text only: the page sets it with textContent.
EM_JS(void, showOverlays, (const char* lines), {
  if (Module['showOverlays']) {
    Module['showOverlays'](UTF8ToString(lines).split('\n'));
  }
});

namespace {

std::string css(Rgb c) {
  auto byte = [](float v) { return std::to_string(static_cast<int>(v * 255 + 0.5f)); };
  return "rgb(" + byte(c.r) + "," + byte(c.g) + "," + byte(c.b) + ")";
}

void addStyle(std::string& out) {
  out += "S\n";
  for (Rgb c : {LABEL_COLOUR, LABEL_HALO_COLOUR, PANEL_COLOUR, PANEL_BORDER_COLOUR,
                PANEL_TEXT_COLOUR, PANEL_KEY_COLOUR}) {
    out += css(c) + "\n";
  }
  for (int size :
       {PANEL_MARGIN, PANEL_PADDING, PANEL_BORDER, PANEL_LINE_HEIGHT, PANEL_COLUMN_GAP}) {
    out += std::to_string(size) + "\n";
  }
}

// The text of the labels at the vertices' window positions, through the matrices as
// they are now.
void addLabels(std::string& out) {
  GLint viewport[4];
  GLdouble modelView[16], projection[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  for (int i = 0; i < orderedPolygon.count; ++i) {
    const OrderedVertex& v = orderedPolygon.entries[i];
    WindowPoint p;
    if (gluProject(v.point.x, v.point.y, v.point.z, modelView, projection, viewport, &p.x, &p.y,
                   &p.depth) != GL_TRUE) {
      continue;
    }
    Label label;
    if (placeLabel(i, v.typed, p, viewport[2], viewport[3], label)) {
      out += "L\n" + std::to_string(label.x) + "\n" + std::to_string(label.y) + "\n" + label.text +
             "\n";
    }
  }
}

void addHelp(std::string& out) {
  out += std::string("H\n") + HELP_TITLE + "\n";
  for (const HelpLine& line : helpLines()) {
    out += std::string("K\n") + line.keys + "\nM\n" + line.meaning + "\n";
  }
}

}  // namespace

void drawOverlays() {
  static std::string shown;  // what the page shows: nothing at first
  std::string now;
  if (overlayState.labels) {
    addLabels(now);
  }
  if (overlayState.help) {
    addHelp(now);
  }
  if (now != shown) {
    shown = now;
    std::string items;
    addStyle(items);
    showOverlays((items + now).c_str());
  }
}
