#pragma once

#include "viewer/camera/view_matrices.h"
#include "viewer/draw/figure.h"
#include "viewer/draw/labels.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/viewer_state.h"

// The frame the window draws for a state, as a figure: the scene (or the replay's step,
// or the high-contrast picture), the replay's labels and caption, the labels and the
// help panel, in the order the frame draws them, through the matrices given (the
// window's, unsquashed; the replay squashes them itself, as it draws).

// The fonts the text is measured with: Helvetica 12 and 18 for the labels (and the help
// panel), the caption's font, and high contrast's caption font.
struct FigureFonts {
  LabelFont label, largeLabel;
  CaptionFont caption, largeCaption;
};

// The same fonts measured with no window: the widths freeglut's fonts have.
const FigureFonts& windowlessFonts();

Figure frameFigure(ViewerState& state, const ViewMatrices& view, const FigureFonts& fonts);
