#include "viewer/draw/label_patches_gl.h"

#include "viewer/draw/glyph_atlas_gl.h"
#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/overlay_style.h"

namespace {

void* const LARGE_LABEL_FONT = GLUT_BITMAP_HELVETICA_18;

int smallWidth(const std::string& s) {
  return textWidth(LABEL_FONT, s.c_str());
}

int largeWidth(const std::string& s) {
  return textWidth(LARGE_LABEL_FONT, s.c_str());
}

// Thin lines from each moved label's point to its patch, in window pixels: a projection
// of the window's own for the moment, given back as it was.
void drawLeaders(const std::vector<PlacedLabel>& labels, Rgb c) {
  // Without a leader, no GL state is queried or changed.
  bool any = false;
  for (const PlacedLabel& l : labels) {
    any = any || l.leader;
  }
  if (!any) {
    return;
  }
  GLint viewport[4], mode;
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_MATRIX_MODE, &mode);  // set back by hand: the page's glPopAttrib does not
  glPushAttrib(GL_LINE_BIT | GL_CURRENT_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glLineWidth(1);
  colour(c);
  glBegin(GL_LINES);
  for (const PlacedLabel& l : labels) {
    if (l.leader) {  // through the pixels' centres
      glVertex2f(l.fromX + 0.5f, l.fromY + 0.5f);
      glVertex2f(l.toX + 0.5f, l.toY + 0.5f);
    }
  }
  glEnd();
  // The model-view matrix is still current here, so it is popped before switching to the
  // projection.
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(static_cast<GLenum>(mode));
  glPopAttrib();
}

}  // namespace

void* labelGlutFont(bool large) {
  return large ? LARGE_LABEL_FONT : LABEL_FONT;
}

const LabelFont& labelFont(bool large) {
  static const LabelFont small{LABEL_ASCENT, LABEL_DESCENT, smallWidth};
  static const LabelFont big{LARGE_LABEL_ASCENT, LARGE_LABEL_DESCENT, largeWidth};
  return large ? big : small;
}

void drawPlacedLabels(const std::vector<PlacedLabel>& labels, std::size_t split, Rgb first,
                      Rgb rest, bool large) {
  std::size_t firstRest = 0;  // placeLabels keeps the anchors' order
  while (firstRest < labels.size() && static_cast<std::size_t>(labels[firstRest].anchor) < split) {
    ++firstRest;
  }
  drawLeaders(labels, first);
  static std::vector<PixelRect> patches;
  static std::vector<BatchText> texts;
  patches.clear();
  texts.clear();
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const PlacedLabel& l = labels[k];
    patches.push_back(l.patch);
    texts.push_back({l.x, l.y, k < firstRest ? first : rest, &l.text});
  }
  drawLabelBatch(labelGlutFont(large), patches, texts, LABEL_HALO_COLOUR);
}
