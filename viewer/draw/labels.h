#pragma once

#include <string>

// Where a vertex lands in the window, as gluProject gives it: pixels from the lower
// left corner, and the depth (0 on the near plane, 1 on the far one).
struct WindowPoint {
  double x = 0, y = 0, depth = 0;
};

// A label's text and where its baseline starts, in window pixels from the lower left.
struct Label {
  std::string text;
  int x = 0, y = 0;
};

// Right of and above the vertex by this many pixels, clear of its dot and ring.
constexpr int LABEL_OFFSET = 7;

// Table index as the trace prints it, then the number it was typed as: "4 (3.)". An
// entry never typed (typed 0) shows its index alone.
std::string labelText(int index, int typed);

// The label of the vertex at table position index, projected to p in a window
// width x height. False when the vertex is off the window or outside the depth range
// (clipped away, or behind the eye): it is not drawn, so neither is its label.
bool placeLabel(int index, int typed, WindowPoint p, int width, int height, Label& label);
