// The SVG writer on small figures: y turned downwards, each shape's element, a dash, a
// round dot, text escaped; and the same figure as the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "viewer/frame/figure_svg.h"

namespace {

TEST(FigureSvg, EachShapeAsItsElementInWindowPixelsTurnedDownwards) {
  Figure f;
  f.width = 100;
  f.height = 50;
  f.background = {0.9f, 0.9f, 0.8f};
  addLines(f, {{0, 0}, {10, 20.125}}, {1, 0, 0}, 2);
  f.items.back().style.dash = {6, 3};
  addDots(f, {{5, 5}}, {0, 0, 1}, 4);
  addDots(f, {{7, 8}}, {0, 1, 0}, 6, true);
  addRect(f, 10, 5, 20, 10, {1, 1, 1});
  addText(f, 3, 40, "a<b & c", {0, 0, 0}, FigureFont::FIXED_15);
  FigureItem fan;
  fan.shape = FigureShape::TRIANGLES;
  fan.style.colour = {1, 0.5f, 0};
  fan.points = {{0, 0}, {4, 0}, {0, 4}};
  f.items.push_back(fan);
  const std::string svg = figureSvg(f);
  const char* const parts[] = {
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 "
      "50\">",
      "<rect width=\"100\" height=\"50\" fill=\"#e6e6cc\"/>",
      "<path d=\"M0 50 L10 29.88\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2\" "
      "stroke-dasharray=\"6 3\"/>",
      "<path d=\"M3 43 h4 v4 h-4 Z\" fill=\"#0000ff\"/>",
      "<g fill=\"#00ff00\"><circle cx=\"7\" cy=\"42\" r=\"3\"/></g>",
      "<rect x=\"10\" y=\"35\" width=\"20\" height=\"10\" fill=\"#ffffff\"/>",
      ">a&lt;b &amp; c</text>",
      "<path d=\"M0 50 L4 50 L0 46 Z\" fill=\"#ff8000\"/>",
  };
  for (const char* part : parts) {
    EXPECT_NE(svg.find(part), std::string::npos) << part << "\nin:\n" << svg;
  }
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  EXPECT_EQ(figureSvg(f), svg);
}

// Text is pinned to the width the window's bitmap font gives it, so that a caption stays
// inside the panel sized for it where the reader's font is wider (DejaVu Sans for the
// Helvetica asked for).
TEST(FigureSvg, TextTakesTheWindowFontsWidth) {
  Figure f;
  f.width = 100;
  f.height = 50;
  addText(f, 3, 40, "a<b & c", {0, 0, 0}, FigureFont::FIXED_15);
  addText(f, 3, 20, "tocno", {0, 0, 0}, FigureFont::SANS_18);
  const std::string svg = figureSvg(f);
  EXPECT_NE(svg.find("textLength=\"63\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">"
                     "a&lt;b &amp; c</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("textLength=\"48\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">"
                     "tocno</text>"),
            std::string::npos)
      << svg;
}

TEST(FigureSvg, NothingToDrawAddsNoItem) {
  Figure f;
  addLines(f, {{1, 1}}, {}, 1);  // a line needs two ends
  addDots(f, {}, {}, 4);
  addDots(f, {{1, 1}}, {}, 0);  // a dot of no size
  addRect(f, 0, 0, 0, 5, {});   // nor a rectangle
  addText(f, 0, 0, "", {}, FigureFont::SANS_12);
  EXPECT_TRUE(f.items.empty());
  // A point with no place in the plane: the item is left out, as GL draws nothing.
  addLines(f, {{0, 0}, {std::nan(""), 1}}, {}, 1);
  addDots(f, {{HUGE_VAL, 1}}, {}, 4);
  f.width = f.height = 10;
  EXPECT_EQ(figureSvg(f).find("<path"), std::string::npos) << figureSvg(f);
}

}  // namespace
