#include <gtest/gtest.h>

#include "viewer/camera/squash.h"
#include "viewer/draw/overlay_style.h"
#include "viewer/replay/caption_panel.h"

namespace {

TEST(CaptionLayout, ThePanelHoldsEveryLineAndLeavesTheCornerPixelClear) {
  struct Case {
    const char* name;
    int lines, longest, height;
  };
  const Case cases[] = {
      {"one short line", 1, 10, 700},
      {"a pass step's five lines", 5, 110, 700},
      {"a low window", 6, 80, 200},
  };
  for (const Case& c : cases) {
    const CaptionLayout layout = captionLayout(c.lines, CAPTION_CHAR_WIDTH * c.longest, c.height);
    const PixelRect& p = layout.panel;
    EXPECT_GT(p.x, 0) << c.name << ": pixel (0, 0) keeps the background";
    EXPECT_LT(p.y + p.height, c.height) << c.name << ": clear of the top row";
    const int inner = CAPTION_BORDER;
    EXPECT_GE(layout.textX, p.x + inner) << c.name;
    EXPECT_LE(layout.textX + CAPTION_CHAR_WIDTH * c.longest, p.x + p.width - inner) << c.name;
    EXPECT_LE(layout.firstLine + CAPTION_ASCENT, p.y + p.height - inner) << c.name;
    const int lastLine = layout.firstLine - CAPTION_LINE_HEIGHT * (c.lines - 1);
    EXPECT_GE(lastLine - CAPTION_DESCENT, p.y + inner) << c.name;
  }
}

TEST(CaptionLayout, AWrappedLineFitsTheWindow) {
  for (int width : {300, 1024}) {
    const CaptionLayout layout = captionLayout(1, captionWidth(width), 700);
    EXPECT_LE(layout.panel.x + layout.panel.width, width) << width;
  }
}

// The help panel hangs from the top left corner; during the replay it starts below the
// caption's panel, its own border included, so that it hides none of the caption.
TEST(HelpPanelTop, BelowTheReplayCaption) {
  EXPECT_EQ(helpPanelTop(700, 0), 700 - PANEL_MARGIN) << "no caption: a margin below the top";
  for (int lines = 1; lines <= 7; ++lines) {
    const PixelRect caption = captionLayout(lines, 100, 700).panel;
    const int top = helpPanelTop(700, lines);
    EXPECT_LT(top + PANEL_BORDER, caption.y) << lines << " lines";
    EXPECT_GT(top, caption.y - 3 * PANEL_MARGIN) << lines << " lines: not far below";
  }
}

// The first view's top edge comes down to the bottom of the caption's strip: the panel
// of five lines (95 px in a 700 px window) with a 4 px inset above and a 4 px gap below.
TEST(ReplaySquash, TheFirstViewsTopEdgeEndsWhereTheCaptionsStripEnds) {
  const Squash squash = squashBelow(captionStrip(), 700);
  const auto windowY = [&](double ndcY) {
    return (squash.scale * ndcY + squash.shift + 1) / 2 * 700;
  };
  EXPECT_NEAR(windowY(1), 700 - 103, 1e-9);
  EXPECT_NEAR(windowY(-1), 0, 1e-9) << "the bottom edge stays";
  EXPECT_NEAR(squash.scale, 597.0 / 700, 1e-12) << "x shrinks as much, about the middle";
  const Squash low = squashBelow(captionStrip(), 120);
  EXPECT_NEAR(low.scale, 1.0 / 3, 1e-12) << "a low window keeps a third of its height";
  EXPECT_EQ(squashBelow(captionStrip(), 0).scale, 1);

  const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  double out[16];
  squashProjection(squash, identity, out);
  const double want[16] = {squash.scale, 0, 0, 0, 0, squash.scale, 0, 0, 0, 0, 1, 0, 0,
                           squash.shift, 0, 1};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(out[i], want[i]) << i;
  }
}

}  // namespace
