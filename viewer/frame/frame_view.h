#pragma once

// How a frame sees the window: the fonts its text is measured in, the matrices it is
// drawn with and how its labels' points are projected through them.

#include "viewer/camera/view_matrices.h"
#include "viewer/draw/labels.h"
#include "viewer/replay/caption_panel.h"

// The fonts the text is measured with: Helvetica 12 and 18 for the labels (and the help
// panel), the caption's font, and high contrast's caption font.
struct FrameFonts {
  LabelFont label, largeLabel;
  CaptionFont caption, largeCaption;

  const LabelFont& labelFor(bool large) const { return large ? largeLabel : label; }
  const CaptionFont& captionFor(bool large) const { return large ? largeCaption : caption; }
};

// The same fonts measured with no window: the widths freeglut's fonts have.
const FrameFonts& windowlessFonts();

// Where a point of the plane lands in the window through the matrices, as projectPoint
// gives it; false where it has no place.
using ProjectFn = bool (*)(const ViewMatrices& m, double x, double y, double z, double& winX,
                           double& winY, double& winZ);

// The matrices the picture is drawn with, unsquashed: given, or read (from GL) the
// first time the frame needs them, so that a frame with no text reads nothing; and how
// the labels' points are projected through them (the window's own gluProject, whose
// rounding on the page is not projectPoint's).
struct FrameView {
  ViewMatrices (*read)() = nullptr;
  ViewMatrices given;
  bool known = false;
  ProjectFn project = projectPoint;

  const ViewMatrices& matrices() {
    if (!known) {
      given = read();
      known = true;
    }
    return given;
  }
};

FrameView givenView(const ViewMatrices& m);
