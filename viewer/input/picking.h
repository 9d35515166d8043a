#pragma once

#include <vector>

#include "viewer/draw/labels.h"

// Which vertex Tab or a click selects, among the vertices a step lets the student ask
// about, by their order and by where they land in the window.

// Tab's order: none (-1), 0, 1, ..., count - 1, none.
int nextSelection(int selected, int count);

// The vertex a click at (x, y) selects: the nearest of points (window pixels, y up;
// one with a depth outside 0..1 is not on screen) within CLICK_RADIUS pixels, or -1.
constexpr double CLICK_RADIUS = 8;
int vertexAt(const std::vector<WindowPoint>& points, double x, double y);
