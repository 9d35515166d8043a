#pragma once

// A rectangle of window pixels (or of a texture's texels): the lower left corner and the
// size. Panels, label patches and glyph boxes alike.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Whether two rectangles share a pixel.
inline bool overlaps(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
