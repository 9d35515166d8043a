#pragma once

#include "viewer/draw/colours.h"

// Colours and sizes of what the keys add to the picture. Every colour reads on the pale
// background (230, 230, 204), none of them the diagonals' yellow.

constexpr Rgb LABEL_COLOUR{0.05f, 0.15f, 0.55f};  // dark blue
constexpr Rgb LABEL_HALO_COLOUR = BACKGROUND_COLOUR;
// The labels stand on a patch in the halo's colour, a little wider than the text, which
// reaches LABEL_ASCENT pixels above its baseline and LABEL_DESCENT below (in the large
// font of high contrast, LARGE_LABEL_ASCENT and LARGE_LABEL_DESCENT).
constexpr int LABEL_ASCENT = 9;
constexpr int LABEL_DESCENT = 2;
constexpr int LARGE_LABEL_ASCENT = 14;
constexpr int LARGE_LABEL_DESCENT = 4;
constexpr Rgb PANEL_COLOUR{1, 1, 0.96f};
constexpr Rgb PANEL_BORDER_COLOUR{0.25f, 0.25f, 0.3f};
constexpr Rgb PANEL_TEXT_COLOUR = TEXT_COLOUR;
constexpr Rgb PANEL_KEY_COLOUR{0.05f, 0.15f, 0.55f};

// The help panel: its distance from the window's top left corner, the padding inside
// the border, the border's width, the height of one line, the gap between the columns.
constexpr int PANEL_MARGIN = 16;
constexpr int PANEL_PADDING = 12;
constexpr int PANEL_BORDER = 2;
constexpr int PANEL_LINE_HEIGHT = 18;
// In high contrast the help panel is written in the 18-pixel font, for a projector.
constexpr int LARGE_PANEL_LINE_HEIGHT = 24;
constexpr int PANEL_COLUMN_GAP = 16;

// High contrast: wide lines, and every vertex a dot inside a white ring, drawn after
// all lines so that no line's end hides it.
constexpr float CONTRAST_LINE_WIDTH = 3;
constexpr float CONTRAST_RING_SIZE = 11;
constexpr float CONTRAST_DOT_SIZE = 6;
constexpr Rgb CONTRAST_RING_COLOUR{1, 1, 1};
