#pragma once

#include "viewer/draw/labels.h"
#include "viewer/replay/caption_panel.h"

// The fonts the text is measured with: Helvetica 12 and 18 for the labels (and the help
// panel), the caption's font, and high contrast's caption font.
struct FrameFonts {
  LabelFont label, largeLabel;
  CaptionFont caption, largeCaption;
};

// The same fonts measured with no window: the widths freeglut's fonts have.
const FrameFonts& windowlessFonts();
