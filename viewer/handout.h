#pragma once

#include <string>
#include <vector>

#include "viewer/frame/figure.h"

// The handout of the polygon the console phase ran on, as figures, one a page: first
// the typed polygon, the console text and the step table (what does not fit on it on
// further pages), then every step of the
// replay in order, each with its caption, in the view f gives (the polygon filling the
// picture, better on paper than the first view's margins), in a 1024 x 700 window,
// measured with the fonts' widths and no window.
std::vector<Figure> handoutPages(const std::string& consoleText);

// The single picture the window first shows, in the same way (--handout FILE.svg).
Figure firstPicture();
