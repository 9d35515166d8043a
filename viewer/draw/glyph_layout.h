#pragma once

#include <string>
#include <vector>

#include "viewer/draw/pixel_rect.h"

// Where a bitmap font's glyphs sit in an atlas texture, and the quads that draw a string
// from it pixel for pixel as the font's own bitmaps would. The glyphs are drawn once into
// cells, each around its raster origin with room on every side, and read back; each
// glyph's quad is then the box of its set texels, placed from the raster position by
// the same offset. No GL here: glyph_atlas_gl draws what this lays out.

// The printable ASCII characters the atlas holds; a string with any other cannot be
// drawn from it.
constexpr int FIRST_GLYPH = 32;
constexpr int LAST_GLYPH = 126;

struct AtlasGlyph {
  int advance = 0;               // how far the raster position moves past it
  int originX = 0, originY = 0;  // its raster origin in the atlas
  PixelRect texels;              // its set texels (empty for a blank glyph)
};

struct AtlasLayout {
  int width = 0, height = 0;       // of the texture, powers of two
  std::vector<AtlasGlyph> glyphs;  // FIRST_GLYPH to LAST_GLYPH
};

// Cells for glyphs of the given advances (FIRST_GLYPH onwards) of a font whose bitmaps
// are fontHeight rows high: each cell leaves fontHeight pixels on every side of the
// bitmap's advance box, so that no glyph's bitmap reaches into the next cell however
// its font offsets it. Rows are at most maxWidth wide.
AtlasLayout layoutAtlas(const std::vector<int>& advances, int fontHeight, int maxWidth = 512);

// Fills every glyph's texels from the atlas's coverage as read back (width * height
// bytes, bottom row first, nonzero where a bitmap set the pixel): the box of its cell's
// set texels.
void findTexels(AtlasLayout& layout, const std::vector<unsigned char>& coverage);

// One glyph's quad: the window pixels it covers and the texels it shows there.
struct GlyphQuad {
  PixelRect pixels;
  PixelRect texels;
};

// Whether every character of text is in the atlas.
bool inAtlas(const std::string& text);

// Appends the quads of text drawn from raster position (x, y) as the font's bitmaps
// would draw it: glyph after glyph, each its advance further right. Blank glyphs
// give no quad. Every character must be in the atlas.
void appendQuads(const AtlasLayout& layout, const std::string& text, int x, int y,
                 std::vector<GlyphQuad>& quads);

// A label's text on its patch as one image, the patch's size: 1 where a glyph of text
// drawn from raster position (x, y) sets a pixel, 0 elsewhere on the patch, bottom row
// first. False (and mask unspecified) when a glyph reaches past the patch. coverage is
// the atlas's as findTexels reads it.
bool labelMask(const AtlasLayout& layout, const std::vector<unsigned char>& coverage,
               const std::string& text, int x, int y, const PixelRect& patch,
               std::vector<unsigned char>& mask);

// Room for boxes in a sheet of a fixed size, in rows each as high as its highest box,
// left to right and bottom to top; a sheet once full is emptied and filled again.
struct SheetShelves {
  int width = 0, height = 0;
  int x = 0, y = 0, rowHeight = 0;
};

// The lower left corner of a width x height box, in the row under way or a new one;
// false when the sheet has no room left for it.
bool placeInSheet(SheetShelves& sheet, int width, int height, int& x, int& y);
