#pragma once

#include <string>

#include "viewer/frame/frame_list.h"

// A frame the window has drawn as an SVG document: its list projected through the
// matrices GL holds.
std::string frameSvg(const Frame& frame);

// s: writes it, as p its picture. On the desktop it is the next free triangulate-N.svg
// in the current folder, with the name or why it failed on standard error (the program
// runs on either way); the page offers it as a download of that name.
void saveSvg(const Frame& frame);
