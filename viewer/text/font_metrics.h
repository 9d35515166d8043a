#pragma once

#include <string>

// The advance widths of freeglut's Helvetica bitmap fonts (12 and 18 pixels), as
// glutBitmapLength gives them, for the writers that lay text out with no window open.
// A character outside printable ASCII has no width, as freeglut gives it none.
int sansTextWidth(int size, const std::string& text);
