#include "viewer/frame/draw_frame_gl.h"

#include "viewer/camera/camera_gl.h"
#include "viewer/camera/squash.h"
#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/label_patches_gl.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/replay/caption_font_gl.h"

namespace {

void* glutFont(FigureFont font) {
  switch (font) {
    case FigureFont::FIXED_15:
      return GLUT_BITMAP_9_BY_15;
    case FigureFont::SANS_18:
      return GLUT_BITMAP_HELVETICA_18;
    default:
      return GLUT_BITMAP_HELVETICA_12;
  }
}

// The item's colour, unless it keeps the one in force.
void setColour(const FrameItem& item) {
  if (item.calls.setsColour) {
    colour(item.style.colour);
  }
}

// Points in one batch, each group (of groupSize points) in its colour where the item
// has one a group.
void batch(const Frame& f, const FrameItem& item, GLenum mode, std::size_t groupSize) {
  const Point* p = f.pointsOf(item);
  glBegin(mode);
  for (std::size_t i = 0; i < item.count; ++i) {
    if (item.perGroup && i % groupSize == 0) {
      const GroupColour& c = f.groupColours[item.firstColour + i / groupSize];
      if (c.set) {
        colour(c.colour);
      }
    }
    vertex(p[i]);
  }
  glEnd();
}

void lines(const Frame& f, const FrameItem& item, GLenum mode, std::size_t groupSize) {
  if (item.calls.colourFirst) {
    setColour(item);
  }
  if (item.calls.setsWidth) {
    glLineWidth(item.style.width);
  }
  if (!item.calls.colourFirst && !item.perGroup) {
    setColour(item);
  }
  batch(f, item, mode, groupSize);
}

// Round where the picture smooths its points (high contrast).
void dots(const Frame& f, const FrameItem& item) {
  if (item.calls.colourFirst) {
    setColour(item);
  }
  glPointSize(item.style.width);
  if (!item.calls.colourFirst && !item.perGroup) {
    setColour(item);
  }
  batch(f, item, GL_POINTS, 1);
}

void segment(const Frame& f, const FrameItem& item) {
  if (item.calls.setsWidth) {
    glLineWidth(item.style.width);
  }
  glPointSize(item.style.endDot);
  setColour(item);
  const Point* p = f.pointsOf(item);
  lineWithEndDots(p[0], p[1]);
}

void drawItem(const Frame& f, const FrameItem& item) {
  const Point* p = f.pointsOf(item);
  switch (item.shape) {
    case FrameShape::LINES:
      lines(f, item, GL_LINES, 2);
      break;
    case FrameShape::LINE_LOOP:
      lines(f, item, GL_LINE_LOOP, item.count);
      break;
    case FrameShape::TRIANGLES:
      lines(f, item, GL_TRIANGLES, 3);
      break;
    case FrameShape::DOTS:
    case FrameShape::ROUND_DOTS:
      dots(f, item);
      break;
    case FrameShape::SEGMENT:
      segment(f, item);
      break;
    case FrameShape::RECT:
      fillRect(static_cast<int>(p[0].x), static_cast<int>(p[0].y), static_cast<int>(p[1].x),
               static_cast<int>(p[1].y), item.style.colour);
      break;
    case FrameShape::TEXT:
      setColour(item);
      text(static_cast<int>(p[0].x), static_cast<int>(p[0].y), glutFont(item.style.font),
           f.textOf(item).c_str());
      break;
    case FrameShape::LABELS: {
      const FrameLabels& l = f.labelsOf(item);
      drawPlacedLabels(l.placed, l.split, l.first, l.rest, l.large);
      break;
    }
  }
}

void drawPart(const Frame& f, FramePart part) {
  drawItems(f, f.partBegin(part), f.partEnd[static_cast<int>(part)]);
}

// The high-contrast picture: wide lines, round dots and rings, their edges blended into
// what lies below.
void drawHighContrast(const Frame& f) {
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
  glLineWidth(CONTRAST_LINE_WIDTH);
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawPart(f, FramePart::PICTURE);
  glPopAttrib();
}

// The replay's picture shrunk below the caption's strip; the projection is given back
// exactly at the end (a float matrix read as doubles loads back as the same floats).
void drawReplay(const Frame& f) {
  GLint mode, viewport[4];
  GLdouble projection[16], squashed[16];
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  squashProjection(squashBelow(f.strip, viewport[3]), projection, squashed);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(squashed);
  glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT |
               GL_ENABLE_BIT);
  drawPart(f, FramePart::PICTURE);
  glPopAttrib();
  glLoadMatrixd(projection);
  glMatrixMode(static_cast<GLenum>(mode));
}

// Text in window pixels: the colour, the raster position, the clear colour and the
// scissor come back as they were, so the next frame draws exactly as without it.
void drawText(const Frame& f, FramePart part) {
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
  drawPart(f, part);
  glPopAttrib();
}

}  // namespace

void drawItems(const Frame& frame, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    const FrameItem& item = frame.items[i];
    // Rectangles are scissored clears: a run of them in one scissor test.
    const bool rect = item.shape == FrameShape::RECT;
    if (rect && (i == begin || frame.items[i - 1].shape != FrameShape::RECT)) {
      glEnable(GL_SCISSOR_TEST);
    }
    drawItem(frame, item);
    if (rect && (i + 1 == end || frame.items[i + 1].shape != FrameShape::RECT)) {
      glDisable(GL_SCISSOR_TEST);
    }
  }
}

void drawFrame(const Frame& frame) {
  glPushMatrix();
  switch (frame.look) {
    case PictureLook::PLAIN:
      drawPart(frame, FramePart::PICTURE);
      break;
    case PictureLook::HIGH_CONTRAST:
      drawHighContrast(frame);
      break;
    case PictureLook::REPLAY:
      drawReplay(frame);
      break;
  }
  glPopMatrix();
  if (frame.look == PictureLook::REPLAY) {
    drawText(frame, FramePart::REPLAY_TEXT);
  }
  if (frame.overlays) {  // no GL call while every overlay is off
    drawText(frame, FramePart::OVERLAYS);
  }
}

const FrameFonts& windowFonts() {
  static const FrameFonts fonts{labelFont(false), labelFont(true), replayCaptionFont(false),
                                replayCaptionFont(true)};
  return fonts;
}

ViewMatrices windowMatrices() {
  return shownMatrices(0);
}

bool windowProject(const ViewMatrices& m, double x, double y, double z, double& winX, double& winY,
                   double& winZ) {
  return gluProject(x, y, z, m.modelView, m.projection, m.viewport, &winX, &winY, &winZ) == GL_TRUE;
}

FrameView windowView() {
  FrameView view;
  view.read = windowMatrices;  // only when the frame has text to place
  view.project = windowProject;
  return view;
}
