#include "viewer/draw/glyph_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

// Every cell leaves the font's height free on each side of its advance box, no two
// cells share a texel, and the texture's sides are powers of two that hold them all.
TEST(LayoutAtlas, CellsApartWithRoomAroundEveryBitmap) {
  std::vector<int> advances;
  for (int c = FIRST_GLYPH; c <= LAST_GLYPH; ++c) {
    advances.push_back(c % 7 + 3);
  }
  const AtlasLayout layout = layoutAtlas(advances, 18, 256);
  ASSERT_EQ(layout.glyphs.size(), advances.size());
  for (int side : {layout.width, layout.height}) {
    EXPECT_EQ(side & (side - 1), 0) << side;
  }
  for (std::size_t k = 0; k < layout.glyphs.size(); ++k) {
    const AtlasGlyph& g = layout.glyphs[k];
    const PixelRect& cell = g.texels;
    EXPECT_EQ(g.originX - cell.x, 18);
    EXPECT_EQ(g.originY - cell.y, 18);
    EXPECT_EQ(cell.width, advances[k] + 36);
    EXPECT_EQ(cell.height, 18 * 3);
    EXPECT_LE(cell.x + cell.width, 256);
    EXPECT_LE(cell.y + cell.height, layout.height);
    for (std::size_t j = 0; j < k; ++j) {
      const PixelRect& other = layout.glyphs[j].texels;
      const bool apart = cell.x >= other.x + other.width || other.x >= cell.x + cell.width ||
                         cell.y >= other.y + other.height || other.y >= cell.y + cell.height;
      EXPECT_TRUE(apart) << k << " and " << j;
    }
  }
}

// Sets the coverage texel (dx, dy) from the glyph c's origin in the atlas.
void setTexel(const AtlasLayout& layout, std::vector<unsigned char>& coverage, char c, int dx,
              int dy) {
  const AtlasGlyph& g = layout.glyphs[c - FIRST_GLYPH];
  coverage[static_cast<std::size_t>(g.originY + dy) * layout.width + g.originX + dx] = 255;
}

// A glyph's quad is the box of its set texels, as far from the raster position as
// they lie from the cell's origin; a blank glyph gives none but still advances.
TEST(AppendQuads, SetTexelsPlacedFromTheRasterPosition) {
  std::vector<int> advances(LAST_GLYPH - FIRST_GLYPH + 1, 5);
  AtlasLayout layout = layoutAtlas(advances, 4, 64);
  std::vector<unsigned char> coverage(static_cast<std::size_t>(layout.width) * layout.height);
  setTexel(layout, coverage, '1', 1, 0);  // a stroke from the baseline up
  setTexel(layout, coverage, '1', 2, 7);
  setTexel(layout, coverage, '(', -1, -2);  // reaching below the baseline and left of the origin
  setTexel(layout, coverage, '(', 0, 3);
  findTexels(layout, coverage);

  const AtlasGlyph& one = layout.glyphs['1' - FIRST_GLYPH];
  EXPECT_EQ(one.texels.x, one.originX + 1);
  EXPECT_EQ(one.texels.y, one.originY);
  EXPECT_EQ(one.texels.width, 2);
  EXPECT_EQ(one.texels.height, 8);
  EXPECT_EQ(layout.glyphs[' ' - FIRST_GLYPH].texels.width, 0);

  std::vector<GlyphQuad> quads;
  appendQuads(layout, "1 (", 100, 50, quads);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].pixels.x, 101);
  EXPECT_EQ(quads[0].pixels.y, 50);
  EXPECT_EQ(quads[0].pixels.width, 2);
  EXPECT_EQ(quads[0].pixels.height, 8);
  EXPECT_EQ(quads[1].pixels.x, 100 + 5 + 5 - 1);  // after "1" and " "
  EXPECT_EQ(quads[1].pixels.y, 48);
  EXPECT_EQ(quads[1].pixels.width, 2);
  EXPECT_EQ(quads[1].pixels.height, 6);
  EXPECT_EQ(quads[1].texels.x, layout.glyphs['(' - FIRST_GLYPH].originX - 1);
}

// A label's image sets each pixel a glyph sets, where it stands on its patch, and no
// other; a glyph past the patch on any side makes no image.
TEST(LabelMask, GlyphsWhereTheyStandOnThePatch) {
  std::vector<int> advances(LAST_GLYPH - FIRST_GLYPH + 1, 3);
  AtlasLayout layout = layoutAtlas(advances, 4, 64);
  std::vector<unsigned char> coverage(static_cast<std::size_t>(layout.width) * layout.height);
  setTexel(layout, coverage, '1', 0, 0);
  setTexel(layout, coverage, '1', 0, 2);
  setTexel(layout, coverage, '(', -1, -1);
  setTexel(layout, coverage, '(', 3, 0);  // its bitmap reaches into the next glyph's column
  findTexels(layout, coverage);

  std::vector<unsigned char> mask;
  ASSERT_TRUE(labelMask(layout, coverage, "1(1", 11, 21, {10, 19, 10, 5}, mask));
  std::vector<unsigned char> want(50, 0);
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{1, 2}, {1, 4}, {3, 1}, {7, 2}, {7, 4}}) {
    want[static_cast<std::size_t>(y) * 10 + x] = 1;  // (7, 2) set by both ( and the last 1
  }
  EXPECT_EQ(mask, want);

  const PixelRect patches[] = {{12, 19, 10, 5}, {10, 21, 10, 5}, {10, 19, 7, 5}, {10, 19, 10, 4}};
  for (const PixelRect& past : patches) {
    EXPECT_FALSE(labelMask(layout, coverage, "1(1", 11, 21, past, mask)) << past.x << past.y;
  }
}

// Boxes fill a row left to right, the next row starts above the row's highest box, and
// a box with no room left is refused.
TEST(PlaceInSheet, RowsUpToTheTop) {
  SheetShelves sheet{10, 8};
  int x = -1, y = -1;
  const std::vector<std::array<int, 4>> steps = {{4, 3, 0, 0}, {4, 2, 4, 0},    {3, 2, 0, 3},
                                                 {7, 3, 3, 3}, {11, 1, -1, -1}, {2, 3, -1, -1}};
  for (const auto& [w, h, wantX, wantY] : steps) {
    const bool placed = placeInSheet(sheet, w, h, x, y);
    EXPECT_EQ(placed, wantX >= 0) << w << " x " << h;
    if (placed) {
      EXPECT_EQ(x, wantX);
      EXPECT_EQ(y, wantY);
    }
  }
}

TEST(InAtlas, PrintableAsciiOnly) {
  EXPECT_TRUE(inAtlas("97 (100.)"));
  EXPECT_TRUE(inAtlas(""));
  EXPECT_TRUE(inAtlas(" ~"));
  EXPECT_FALSE(inAtlas("a\nb"));
  EXPECT_FALSE(inAtlas("\x7f"));
  EXPECT_FALSE(inAtlas("\xc4\x8d"));
}

}  // namespace
