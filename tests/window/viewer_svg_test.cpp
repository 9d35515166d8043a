// s, pressed in the real window: the SVG it writes, rendered back with rsvg-convert,
// shows the window's picture, line for line.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/files.h"
#include "tests/support/window/viewer_fixture.h"
#include "tests/support/window/x_session.h"
#include "viewer/picture/png_name.h"

namespace {

// Drawn: clearly apart from the background, so that the faint edge of an antialiased
// line in the rendering counts as little as the window's missing one.
bool ink(Rgb8 p) {
  return std::abs(p.r - 230) + std::abs(p.g - 230) + std::abs(p.b - 204) > 90;
}

struct Box {
  int left, top, right, bottom;
};

// Where the SVG writes text, with room to spare: the fonts' shapes differ, so text is
// left out of the comparison of lines.
std::vector<Box> textBoxes(const std::string& svg) {
  std::vector<Box> boxes;
  const std::regex text(
      R"re(<text x="([0-9.-]+)" y="([0-9.-]+)"[^>]*font-size="([0-9]+)"[^>]*>([^<]*)</text>)re");
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), text); m != std::sregex_iterator();
       ++m) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    const int size = std::stoi((*m)[3]);
    const int width = static_cast<int>((*m)[4].length()) * size * 3 / 4;
    boxes.push_back({static_cast<int>(x) - 2, static_cast<int>(y) - size - 2,
                     static_cast<int>(x) + width + 3, static_cast<int>(y) + size / 3 + 3});
  }
  return boxes;
}

bool inAny(const std::vector<Box>& boxes, int x, int y) {
  for (const Box& b : boxes) {
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) {
      return true;
    }
  }
  return false;
}

// The drawn pixels of `from`, outside the text, with no drawn pixel of `to` within 2
// pixels either way.
int unmatched(const Image& from, const Image& to, const std::vector<Box>& text, int& drawn) {
  int missing = 0;
  drawn = 0;
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      if (!ink(from.at(x, y)) || inAny(text, x, y)) {
        continue;
      }
      ++drawn;
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy) {
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < to.width && v < to.height && ink(to.at(u, v));
        }
      }
      missing += found ? 0 : 1;
    }
  }
  return missing;
}

class Svg : public Viewer {
 protected:
  bool errorSays(const std::string& text) {
    return waitUntil([&] { return program_->errorOutput().find(text) != std::string::npos; }, 20);
  }
};

TEST_F(Svg, RenderedBackShowsTheWindowsPicture) {
  struct Case {
    const char* what;
    std::vector<KeySym> keys;
  };
  const KeySym S = XK_space;
  const Case cases[] = {
      {"the default picture", {}},
      {"labels (l)", {XK_l}},
      {"a pass step with a vertex selected", {XK_space, XK_space, XK_space, XK_space, XK_Tab}},
      {"high contrast (k)", {XK_k}},
      {"the help panel (h)", {XK_h}},
      // Step 5: vertex 0 rings the vertex in its triangle; vertex 1 says both flags, the
      // first faintly, through an edge from a vertex cut before; vertex 3 is reflex.
      {"a vertex ringed in its triangle", {S, S, S, S, S, S, XK_Tab}},
      {"both flags, an edge from a cut vertex", {S, S, S, S, S, S, XK_Tab, XK_Tab}},
      {"a reflex angle in high contrast", {S, S, S, S, S, S, XK_Tab, XK_Tab, XK_Tab, XK_Tab, XK_k}},
      {"labels and help in high contrast (k, l, h)", {XK_k, XK_l, XK_h}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder("svg");
    open(example("cut-before.txt"), folder.path());
    Image shown = frame_;
    for (KeySym k : c.keys) {
      shown = after(k, shown);
    }
    key(XK_s);
    ASSERT_TRUE(errorSays("slika spremljena: triangulate-1.svg\n")) << program_->errorOutput();
    const std::string svgPath = folder.file("triangulate-1.svg");
    const std::string svg = fileText(svgPath);
    EXPECT_NE(svg.find("width=\"1024\" height=\"700\""), std::string::npos);
    const ProgramRun render =
        runProgram({"/usr/bin/rsvg-convert", "-o", folder.file("back.png"), svgPath}, "");
    ASSERT_EQ(render.status, 0) << render.err;
    const Image back = readPicture(folder.file("back.png"));
    ASSERT_EQ(back.width, shown.width);
    ASSERT_EQ(back.height, shown.height);
    const std::vector<Box> text = textBoxes(svg);
    int drawnShown = 0, drawnBack = 0;
    const int lostInSvg = unmatched(shown, back, text, drawnShown);
    const int addedBySvg = unmatched(back, shown, text, drawnBack);
    EXPECT_GT(drawnShown, 100);
    // A few pixels at a line's antialiased end may go either way.
    EXPECT_LE(lostInSvg, drawnShown / 200) << lostInSvg << " of " << drawnShown;
    EXPECT_LE(addedBySvg, drawnBack / 200) << addedBySvg << " of " << drawnBack;
    std::printf("%s: window %d drawn, %d not in the SVG; SVG %d drawn, %d not in the window\n",
                c.what, drawnShown, lostInSvg, drawnBack, addedBySvg);
    key(XK_q);
    EXPECT_EQ(program_->waitForExit(10), 0);
  }
}

TEST_F(Svg, NamesFollowThePicturesAndAFolderGoneIsSaid) {
  Folder folder("svg");
  folder.make("triangulate-1.svg", "kept");
  open(example("pentagon.txt"), folder.path());
  key(XK_s);
  ASSERT_TRUE(errorSays("slika spremljena: triangulate-2.svg\n")) << program_->errorOutput();
  EXPECT_EQ(folder.read("triangulate-1.svg"), "kept") << "never overwritten";
  unlink(folder.file("triangulate-1.svg").c_str());
  unlink(folder.file("triangulate-2.svg").c_str());
  ASSERT_EQ(rmdir(folder.path().c_str()), 0);
  key(XK_s);
  EXPECT_TRUE(
      errorSays("triangulate: slika nije spremljena (triangulate-1.svg): mapa vise ne postoji\n"))
      << program_->errorOutput();
  EXPECT_TRUE(program_->running());
}

// Every SVG name taken (empty files; the PNG names are all free): the message names the
// SVGs, the kind s saves.
TEST_F(Svg, EveryNameTakenNamesTheSvgs) {
  Folder folder("svg-full");
  for (int n = 1; n <= MAX_PICTURE_NUMBER; ++n) {
    folder.make("triangulate-" + std::to_string(n) + ".svg", "");
  }
  open(example("pentagon.txt"), folder.path());
  key(XK_s);
  EXPECT_TRUE(
      errorSays("triangulate: slika nije spremljena (triangulate-99999.svg): sva imena "
                "od triangulate-1.svg dalje su zauzeta\n"))
      << program_->errorOutput();
  EXPECT_TRUE(program_->running());
}

}  // namespace
