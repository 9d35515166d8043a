// s, pressed in the real window: the SVG it writes, rendered back with rsvg-convert,
// shows the window's picture, line for line and colour for colour.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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
  const std::regex textLength(R"re(textLength="([0-9]+)")re");
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), text); m != std::sregex_iterator();
       ++m) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    const int size = std::stoi((*m)[3]);
    // The width the window's font gives the text, where the SVG says it.
    const std::string element = (*m)[0];
    std::smatch given;
    const int width = std::regex_search(element, given, textLength)
                          ? std::stoi(given[1])
                          : static_cast<int>((*m)[4].length()) * size * 3 / 4;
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

// The colours compared: 0 to 255 a channel, as the window and rsvg-convert give them.
struct Colour {
  double r, g, b;
};

Colour of(Rgb8 p) {
  return {double(p.r), double(p.g), double(p.b)};
}
Colour operator-(Colour a, Colour b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b};
}
Colour operator+(Colour a, Colour b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Colour operator*(double s, Colour a) {
  return {s * a.r, s * a.g, s * a.b};
}
double dot(Colour a, Colour b) {
  return a.r * b.r + a.g * b.g + a.b * b.b;
}
double length(Colour a) {
  return std::sqrt(dot(a, a));
}

// How far p is from the nearest mix of a and b; share: how much of b that mix holds.
double offMix(Colour p, Colour a, Colour b, double& share) {
  const Colour ab = b - a;
  const double d = dot(ab, ab);
  share = d > 0 ? std::min(1.0, std::max(0.0, dot(p - a, ab) / d)) : 0;
  return length(a + share * ab - p);
}

// How far p is from the nearest mix of a, b and c.
double offMix(Colour p, Colour a, Colour b, Colour c) {
  double share = 0;
  double off = std::min({offMix(p, a, b, share), offMix(p, b, c, share), offMix(p, a, c, share)});
  const Colour u = b - a, v = c - a, w = p - a;
  const double uu = dot(u, u), vv = dot(v, v), uv = dot(u, v);
  const double det = uu * vv - uv * uv;
  if (det > 1e-6) {
    const double s = (dot(w, u) * vv - dot(w, v) * uv) / det;
    const double t = (dot(w, v) * uu - dot(w, u) * uv) / det;
    if (s >= 0 && t >= 0 && s + t <= 1) {
      off = std::min(off, length(s * u + t * v - w));
    }
  }
  return off;
}

// The colours an image shows within REACH pixels of (x, y), each once. GL draws a wide
// line in whole pixels, up to a pixel aside of the SVG's stroke; where another line
// covers most of it, the window shows its colour up to 3 pixels from the stroke's faint
// edge in the SVG.
constexpr int REACH = 3;
std::vector<Colour> around(const Image& image, int x, int y) {
  std::vector<Colour> colours;
  for (int v = std::max(0, y - REACH); v <= std::min(image.height - 1, y + REACH); ++v) {
    for (int u = std::max(0, x - REACH); u <= std::min(image.width - 1, x + REACH); ++u) {
      const Colour c = of(image.at(u, v));
      if (std::none_of(colours.begin(), colours.end(),
                       [&](const Colour& o) { return length(o - c) == 0; })) {
        colours.push_back(c);
      }
    }
  }
  return colours;
}

// Colours this close (0 to 255 a channel) are the same: each program rounds a channel to
// a whole number and rsvg-convert rounds its mixes once more, a unit or two; 12 leaves a
// few units a channel over.
constexpr double TOLERANCE = 12;

// Whether p, a pixel of one image, has its colour in the other near it (theirs, what the
// other shows within REACH; mine, what p's own image shows there). rsvg-convert's
// antialiasing mixes the colours drawn over a pixel's area, where the window takes the
// one on top: p may be a mix of two or three of theirs. And a line the SVG lays across
// two pixels keeps half of its colour on one of them at least: one of theirs may be
// such a mix of p with a colour beside it.
bool matched(Colour p, const std::vector<Colour>& mine, const std::vector<Colour>& theirs) {
  double share = 0;
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    if (length(p - theirs[i]) <= TOLERANCE) {
      return true;
    }
    for (std::size_t j = i + 1; j < theirs.size(); ++j) {
      if (offMix(p, theirs[i], theirs[j], share) <= TOLERANCE) {
        return true;
      }
      for (std::size_t k = j + 1; k < theirs.size(); ++k) {
        if (offMix(p, theirs[i], theirs[j], theirs[k]) <= TOLERANCE) {
          return true;
        }
      }
    }
  }
  for (const Colour& q : theirs) {
    for (const Colour& r : mine) {
      if (offMix(q, r, p, share) <= TOLERANCE && share >= 0.5) {
        return true;
      }
    }
  }
  return false;
}

struct ColourMisses {
  int count = 0;    // the pixels of one image, outside the text, whose colour the other lacks
  int largest = 0;  // the most of them that touch one another (across corners too)
};

ColourMisses colourMisses(const Image& from, const Image& to, const std::vector<Box>& text) {
  ColourMisses misses;
  std::vector<bool> missed(from.pixels.size(), false);
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      const Colour p = of(from.at(x, y));
      if (length(p - of(to.at(x, y))) <= TOLERANCE || inAny(text, x, y) ||
          matched(p, around(from, x, y), around(to, x, y))) {
        continue;
      }
      missed[static_cast<std::size_t>(y) * from.width + x] = true;
      ++misses.count;
    }
  }
  for (std::size_t first = 0; first < missed.size(); ++first) {
    if (!missed[first]) {
      continue;
    }
    int size = 0;
    std::vector<std::size_t> open{first};
    missed[first] = false;
    while (!open.empty()) {
      const int x = static_cast<int>(open.back() % from.width);
      const int y = static_cast<int>(open.back() / from.width);
      open.pop_back();
      ++size;
      for (int v = std::max(0, y - 1); v <= std::min(from.height - 1, y + 1); ++v) {
        for (int u = std::max(0, x - 1); u <= std::min(from.width - 1, x + 1); ++u) {
          const std::size_t n = static_cast<std::size_t>(v) * from.width + u;
          if (missed[n]) {
            missed[n] = false;
            open.push_back(n);
          }
        }
      }
    }
    misses.largest = std::max(misses.largest, size);
  }
  return misses;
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
    int dragsUp = 0;  // then left drags up the window, from its foot to near its top: pans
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
      // The second question (the first answered with vertex 0): the vertices drawn alike
      // but vertex 1, chosen with Tab, in blue-green, and the first cut's tint.
      {"the prediction mode (z)", {XK_z, XK_Tab, XK_Return, S, XK_Tab, XK_Tab}},
      // Step 7 panned up: its ear and a tint run under the caption's panel, which covers
      // them.
      {"a pass step panned up under its caption", {S, S, S, S, S, S, S}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder("svg");
    open(example("cut-before.txt"), folder.path());
    Image shown = frame_;
    for (KeySym k : c.keys) {
      shown = after(k, shown);
    }
    for (int i = 0; i < c.dragsUp; ++i) {
      drag({Button1}, 500, 680, 500, 150, 20);
      shown = settled(shown);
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
    // Colour for colour. The window's colours all come back: only a sliver between lines
    // that meet may go under the SVG's mixes, a few pixels together (the smallest mark, a
    // high-contrast dot, is 27). The SVG's may miss along a run where two lines lie
    // within a pixel of each other, mixed in the SVG, one over the other in the window.
    const ColourMisses lost = colourMisses(shown, back, text);
    const ColourMisses added = colourMisses(back, shown, text);
    EXPECT_LE(lost.largest, 9) << lost.largest << " together, " << lost.count << " in all";
    EXPECT_LE(added.largest, 48) << added.largest << " together, " << added.count << " in all";
    EXPECT_LE(lost.count, drawnShown / 100) << lost.count << " of " << drawnShown;
    EXPECT_LE(added.count, drawnBack / 100) << added.count << " of " << drawnBack;
    std::printf(
        "%s: window %d drawn, %d not in the SVG, colours %d lost (%d together); "
        "SVG %d drawn, %d not in the window, colours %d added (%d together)\n",
        c.what, drawnShown, lostInSvg, lost.count, lost.largest, drawnBack, addedBySvg, added.count,
        added.largest);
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
