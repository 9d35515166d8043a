#pragma once

#include <string>

// --handout FILE: the replay of the polygon the console phase ran on as one PDF (one step
// a page, after a first page with the typed polygon, the console text and the step
// table), or, for a name ending in .svg, the first picture as SVG (handout.h). Says on
// standard error what was written, or, in Croatian, which file failed and why; a null
// path (--handout last) gets what to give. Returns the exit status: 0 when the file was
// written whole, else 1. The desktop's only: the page prints through the browser.
int writeHandout(const char* path, const std::string& consoleText);
