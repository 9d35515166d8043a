#pragma once

#include <string>
#include <vector>

#include "geometry/primitives.h"
#include "viewer/draw/pixel_rect.h"

// Where a vertex lands in the window, as gluProject gives it: pixels from the lower
// left corner, and the depth (0 on the near plane, 1 on the far one).
struct WindowPoint {
  double x = 0, y = 0, depth = 0;
};

// Right of and above the vertex by this many pixels, clear of its dot and ring.
constexpr int LABEL_OFFSET = 7;

// Table index as the trace prints it, then the number it was typed as: "4 (3.)". An
// entry never typed (typed 0) shows its index alone.
std::string labelText(int index, int typed);

// Whether a point projected to p lands in a window width x height and inside the depth
// range: what is not drawn (clipped away, or behind the eye) gets no text either.
bool inWindow(WindowPoint p, int width, int height);

// How big a label's text is: its height above and below the baseline, and its width.
struct LabelFont {
  int ascent = 0, descent = 0;
  int (*width)(const std::string& text) = nullptr;
};

// A text to set beside a point of the picture: the scene point (texts of points at
// one place share one label), where it lands in the window in whole pixels, and how
// far right of and above it the text starts when nothing is in the way.
struct LabelAnchor {
  Point at;
  int x = 0, y = 0;
  int clearance = LABEL_OFFSET;
  std::string text;
};

// The label of the vertex at table position index, at scene point `at` projected to p
// in a window width x height: its text, set LABEL_OFFSET right of and above the whole
// pixel p falls in. False when the vertex is off the window or outside the depth range
// (clipped away, or behind the eye): it is not drawn, so neither is its label.
bool vertexAnchor(int index, int typed, Point at, WindowPoint p, int width, int height,
                  LabelAnchor& anchor);

// A label as placed: its text from the baseline's start (x, y), the patch in the
// background's colour it stands on, and, when it had to go further out than beside its
// point, a thin leader line from the point (fromX, fromY) to the patch's edge.
struct PlacedLabel {
  int anchor = 0;  // the first of its anchors
  std::string text;
  int x = 0, y = 0;
  PixelRect patch;
  bool leader = false;
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
};

// The patch is this many pixels wider than the text on every side.
constexpr int LABEL_PATCH_MARGIN = 1;

// Sets the anchors' labels so that no two patches overlap: anchors at the same scene
// point share one label, their texts joined in order ("0, 1"); each label goes right of
// and above its point, or, when that patch would overlap one placed before, to another
// side, or further out in rings with a leader line, inside the window. A label with no
// free place anywhere in the window is left out rather than drawn over another.
// No patch overlaps a box of keepClear either (the replay's caption panel).
std::vector<PlacedLabel> placeLabels(const std::vector<LabelAnchor>& anchors, int windowWidth,
                                     int windowHeight, const LabelFont& font,
                                     const std::vector<PixelRect>& keepClear = {});
