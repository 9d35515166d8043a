#pragma once

#include <string>
#include <vector>

#include "viewer/draw/pixel_rect.h"

// Where the replay's caption and its panel go, and where the help panel goes below it,
// in window pixels from the lower left corner. The caption is written in a fixed-width
// font, so its size follows from its lines alone.

constexpr int CAPTION_CHAR_WIDTH = 9;  // GLUT_BITMAP_9_BY_15
constexpr int CAPTION_LINE_HEIGHT = 17;
constexpr int CAPTION_INSET = 4;    // the panel's distance from the window's edges
constexpr int CAPTION_PADDING = 5;  // between the panel's border and the text
constexpr int CAPTION_BORDER = 1;
constexpr int CAPTION_ASCENT = 12;  // the font's height above and below the baseline
constexpr int CAPTION_DESCENT = 3;
// The same for GLUT_BITMAP_HELVETICA_18, high contrast's caption font.
constexpr int LARGE_CAPTION_LINE_HEIGHT = 23;
constexpr int LARGE_CAPTION_ASCENT = 15;
constexpr int LARGE_CAPTION_DESCENT = 5;

// The caption's font: the distance between baselines, the text's height above and below
// its baseline, and a line's width in pixels.
struct CaptionFont {
  int lineHeight = 0, ascent = 0, descent = 0;
  int (*width)(const std::string& line) = nullptr;
};

// GLUT_BITMAP_9_BY_15, the caption's font but in high contrast.
const CaptionFont& fixedCaptionFont();

struct CaptionLayout {
  PixelRect panel;               // its border included
  int textX = 0, firstLine = 0;  // the first line's baseline
};

// The caption of lineCount lines, the longest textWidth pixels wide, hanging from the
// window's top left corner; the window's pixel (0, 0) stays clear of it.
CaptionLayout captionLayout(int lineCount, int textWidth, int windowHeight,
                            const CaptionFont& font = fixedCaptionFont());

// The panel of a caption of these lines, its border included: as wide as the longest.
PixelRect captionPanel(const std::vector<std::string>& lines, int windowHeight,
                       const CaptionFont& font = fixedCaptionFont());

// How many pixels wide a caption line may be in a window this wide.
int captionWidth(int windowWidth);

// The strip at the window's top that the replay keeps free for its caption, in the
// first view: sized for CAPTION_RESERVE_LINES lines with the panel's insets, the same
// on every step, so that the picture does not jump, and for every line of a caption of
// captionLines (wrapped) lines where it is taller, so that no vertex lies under it.
constexpr int CAPTION_RESERVE_LINES = 5;
int captionStrip(const CaptionFont& font = fixedCaptionFont(), int captionLines = 0);

// The top edge of the help panel: PANEL_MARGIN below the window's top, or below the
// caption's panel when a caption of captionLines lines is shown (0: none).
int helpPanelTop(int windowHeight, int captionLines, const CaptionFont& font = fixedCaptionFont());
