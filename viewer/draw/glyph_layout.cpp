/*
 * Works out, in whole pixels and without drawing, where each glyph sits in the atlas and which
 * texels a string or label takes from it. layoutAtlas assigns the cells and findTexels then
 * shrinks each to the glyph's set texels, so it has to run before appendQuads or labelMask, which
 * take those boxes as they stand. labelMask builds on appendQuads to copy coverage into a label's
 * own image, and placeInSheet finds such boxes a place in a larger sheet.
 */
#include "viewer/draw/glyph_layout.h"

#include <algorithm>

namespace {

// Gives 1 for n of 1 or less, and an exact power of two stays as it is: 512 gives 512, 494 also
// 512.
int powerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) {
    p *= 2;
  }
  return p;
}

}  // namespace

AtlasLayout layoutAtlas(const std::vector<int>& advances, int fontHeight, int maxWidth) {
  AtlasLayout layout;
  // With fontHeight 10 and advance 6, a cell is 26 by 30 and its origin lies 10 in from its lower
  // left corner. At maxWidth 512, 19 such cells fill 494 pixels and the twentieth starts a new
  // row.
  const int pad = std::max(fontHeight, 1);
  const int cellHeight = fontHeight + 2 * pad;
  int x = 0, y = 0, widest = 0;
  for (int advance : advances) {
    const int cellWidth = std::max(advance, 0) + 2 * pad;
    // The test on x gives a cell wider than maxWidth a row to itself instead of leaving an empty
    // row before it.
    if (x > 0 && x + cellWidth > maxWidth) {
      x = 0;
      y += cellHeight;
    }
    AtlasGlyph glyph;
    glyph.advance = advance;
    glyph.originX = x + pad;
    glyph.originY = y + pad;
    glyph.texels = {x, y, cellWidth, cellHeight};  // the whole cell until findTexels
    layout.glyphs.push_back(glyph);
    x += cellWidth;
    widest = std::max(widest, x);
  }
  layout.width = powerOfTwoAtLeast(widest);
  layout.height = powerOfTwoAtLeast(y + cellHeight);
  return layout;
}

void findTexels(AtlasLayout& layout, const std::vector<unsigned char>& coverage) {
  for (AtlasGlyph& glyph : layout.glyphs) {
    const PixelRect cell = glyph.texels;
    // The box starts inside out, so the first set texel fixes all four sides; if none is set,
    // right stays below left and the glyph counts as blank.
    int left = cell.x + cell.width, right = cell.x, bottom = cell.y + cell.height, top = cell.y;
    for (int row = cell.y; row < cell.y + cell.height; ++row) {
      for (int column = cell.x; column < cell.x + cell.width; ++column) {
        if (coverage[static_cast<std::size_t>(row) * layout.width + column] != 0) {
          left = std::min(left, column);
          right = std::max(right, column + 1);
          bottom = std::min(bottom, row);
          top = std::max(top, row + 1);
        }
      }
    }
    glyph.texels = right > left ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
  }
}

bool inAtlas(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, bytes from 128 up would be negative without the cast.
    return static_cast<unsigned char>(c) >= FIRST_GLYPH &&
           static_cast<unsigned char>(c) <= LAST_GLYPH;
  });
}

void appendQuads(const AtlasLayout& layout, const std::string& text, int x, int y,
                 std::vector<GlyphQuad>& quads) {
  for (char c : text) {
    const AtlasGlyph& glyph = layout.glyphs[static_cast<unsigned char>(c) - FIRST_GLYPH];
    if (glyph.texels.width > 0) {
      // A glyph with its origin at 36 and its first set texel at 37 starts one pixel right of the
      // raster position.
      quads.push_back({{x + glyph.texels.x - glyph.originX, y + glyph.texels.y - glyph.originY,
                        glyph.texels.width, glyph.texels.height},
                       glyph.texels});
    }
    x += glyph.advance;
  }
}

bool labelMask(const AtlasLayout& layout, const std::vector<unsigned char>& coverage,
               const std::string& text, int x, int y, const PixelRect& patch,
               std::vector<unsigned char>& mask) {
  static std::vector<GlyphQuad> quads;
  quads.clear();
  // Subtracting the patch's corner turns window pixels into mask indices.
  appendQuads(layout, text, x - patch.x, y - patch.y, quads);
  mask.assign(static_cast<std::size_t>(patch.width) * patch.height, 0);
  for (const GlyphQuad& q : quads) {
    const PixelRect& p = q.pixels;
    // Checked before any write, so no index falls outside the mask.
    if (p.x < 0 || p.y < 0 || p.x + p.width > patch.width || p.y + p.height > patch.height) {
      return false;
    }
    for (int row = 0; row < p.height; ++row) {
      for (int column = 0; column < p.width; ++column) {
        const std::size_t texel =
            static_cast<std::size_t>(q.texels.y + row) * layout.width + q.texels.x + column;
        if (coverage[texel] != 0) {  // glyphs may share pixels: any sets it
          mask[static_cast<std::size_t>(p.y + row) * patch.width + p.x + column] = 1;
        }
      }
    }
  }
  return true;
}

// x and y are written only on success. In a sheet 100 wide, a 60 by 10 box goes to (0, 0); a 50 by
// 12 one no longer fits beside it and goes to (0, 10).
bool placeInSheet(SheetShelves& sheet, int width, int height, int& x, int& y) {
  if (width > sheet.width) {
    return false;
  }
  if (sheet.x + width > sheet.width) {
    sheet.y += sheet.rowHeight;
    sheet.x = 0;
    sheet.rowHeight = 0;
  }
  if (sheet.y + height > sheet.height) {
    return false;
  }
  x = sheet.x;
  y = sheet.y;
  sheet.x += width;
  sheet.rowHeight = std::max(sheet.rowHeight, height);
  return true;
}
