#pragma once

#include <string>

#include "viewer/viewer_state.h"

// The frame the window shows as an SVG document: from what it was drawn from, through
// the matrices GL holds and the window's own fonts' widths.
std::string currentFrameSvg(ViewerState& state);

// s: writes it, as p its picture. On the desktop it is the next free triangulate-N.svg
// in the current folder, with the name or why it failed on standard error (the program
// runs on either way); the page offers it as a download of that name.
void saveSvg(ViewerState& state);
