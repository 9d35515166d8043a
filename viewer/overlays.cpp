#include "viewer/overlays.h"

// glWindowPos2i is OpenGL 1.4, beyond what gl.h declares by itself.
#define GL_GLEXT_PROTOTYPES

#include <GL/freeglut.h>

#include <algorithm>
#include <vector>

#include "scene/ordered_polygon.h"
#include "viewer/help_lines.h"
#include "viewer/labels.h"
#include "viewer/overlay_state.h"
#include "viewer/overlay_style.h"
#include "viewer/replay_state.h"

namespace {

struct Step {
  int dx, dy;
};
// The four pixels next to the text's origin, for its halo.
const Step HALO[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void* const LABEL_FONT = GLUT_BITMAP_HELVETICA_12;
void* const PANEL_FONT = GLUT_BITMAP_HELVETICA_12;
void* const TITLE_FONT = GLUT_BITMAP_HELVETICA_18;

void colour(Rgb c) {
  glColor3f(c.r, c.g, c.b);
}

// Text from window pixel (x, y), y up; glWindowPos touches no matrix. The colour must
// be set before, since the position takes it.
void text(int x, int y, void* font, const char* s) {
  glWindowPos2i(x, y);
  glutBitmapString(font, reinterpret_cast<const unsigned char*>(s));
}

int textWidth(void* font, const char* s) {
  return glutBitmapLength(font, reinterpret_cast<const unsigned char*>(s));
}

// A filled rectangle by a scissored clear: no matrix and no vertex involved.
void fillRect(int x, int y, int width, int height, Rgb c) {
  glScissor(x, y, width, height);
  glClearColor(c.r, c.g, c.b, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void drawLabels(const GLint viewport[4]) {
  GLdouble modelView[16], projection[16];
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
    if (!placeLabel(i, v.typed, p, viewport[2], viewport[3], label)) {
      continue;
    }
    // A halo in the background's colour keeps the text readable across lines.
    colour(LABEL_HALO_COLOUR);
    for (const Step& d : HALO) {
      text(label.x + d.dx, label.y + d.dy, LABEL_FONT, label.text.c_str());
    }
    colour(LABEL_COLOUR);
    text(label.x, label.y, LABEL_FONT, label.text.c_str());
  }
}

// The panel hangs from the window's top left corner: keys in one column, what they do
// in the next.
void drawHelp(const GLint viewport[4]) {
  const std::vector<HelpLine> lines = helpLines();
  int keysWidth = 0, meaningWidth = textWidth(TITLE_FONT, HELP_TITLE);
  for (const HelpLine& line : lines) {
    keysWidth = std::max(keysWidth, textWidth(PANEL_FONT, line.keys));
    meaningWidth = std::max(meaningWidth, textWidth(PANEL_FONT, line.meaning));
  }
  const int width = 2 * PANEL_PADDING + keysWidth + PANEL_COLUMN_GAP + meaningWidth;
  const int height = 2 * PANEL_PADDING + PANEL_LINE_HEIGHT * (static_cast<int>(lines.size()) + 2);
  const int left = PANEL_MARGIN, top = viewport[3] - PANEL_MARGIN;
  glEnable(GL_SCISSOR_TEST);
  fillRect(left - PANEL_BORDER, top - height - PANEL_BORDER, width + 2 * PANEL_BORDER,
           height + 2 * PANEL_BORDER, PANEL_BORDER_COLOUR);
  fillRect(left, top - height, width, height, PANEL_COLOUR);
  glDisable(GL_SCISSOR_TEST);

  int y = top - PANEL_PADDING - PANEL_LINE_HEIGHT + 4;
  colour(PANEL_TEXT_COLOUR);
  text(left + PANEL_PADDING, y, TITLE_FONT, HELP_TITLE);
  y -= PANEL_LINE_HEIGHT / 2;
  for (const HelpLine& line : lines) {
    y -= PANEL_LINE_HEIGHT;
    colour(PANEL_KEY_COLOUR);
    text(left + PANEL_PADDING, y, PANEL_FONT, line.keys);
    colour(PANEL_TEXT_COLOUR);
    text(left + PANEL_PADDING + keysWidth + PANEL_COLUMN_GAP, y, PANEL_FONT, line.meaning);
  }
}

}  // namespace

void drawOverlays() {
  if (!overlayState.anyOverlay()) {
    return;
  }
  // The colour, the raster position, the clear colour and the scissor come back as
  // they were, so the next frame draws exactly as without overlays.
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (overlayState.labels && !replayState.active) {  // the replay labels its own steps
    drawLabels(viewport);
  }
  if (overlayState.help) {
    drawHelp(viewport);
  }
  glPopAttrib();
}
