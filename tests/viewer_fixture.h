#pragma once

// What the tests of the real program share: the example files, the colours of the
// picture, where a scene point lands on screen, and a fixture that opens the window
// and drags in it. GoogleTest before any X header: Xlib's macros (None, Bool) break its
// templates.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "x_session.h"

inline const char* const TITLE = "Geometrija - prikaz zadatka";
constexpr int WIDTH = 1024, HEIGHT = 700;

inline std::string example(const std::string& name) {
  const std::string path = std::string(EXAMPLES_DIR) + "/" + name;
  std::ifstream file(path);
  if (!file) {
    ADD_FAILURE() << "missing fixture " << path;
  }
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

inline bool isPale(Rgb8 p) {
  return p.r == 230 && p.g == 230 && p.b == 204;
}
inline bool isBlack(Rgb8 p) {
  return p.r < 40 && p.g < 40 && p.b < 40;
}
inline bool isYellow(Rgb8 p) {
  return p.r > 220 && p.g > 220 && p.b < 40;
}

// Where a scene point at z = 0 lands in the window. The view starts as the perspective
// (60 degrees, window aspect) after a translation by (-cx, -cy, -d); a drag's change is
// given as a map on eye coordinates.
struct View {
  double cx, cy, d;
  std::function<void(double& x, double& y, double& z)> change = [](double&, double&, double&) {};

  bool pixelOf(double x, double y, int& px, int& py) const {
    double ex = x - cx, ey = y - cy, ez = -d;
    change(ex, ey, ez);
    const double f = 1 / std::tan(M_PI / 6), aspect = double(WIDTH) / HEIGHT;
    const double ndcX = f / aspect * ex / -ez, ndcY = f * ey / -ez;
    px = static_cast<int>(std::lround((ndcX + 1) / 2 * WIDTH));
    py = HEIGHT - 1 - static_cast<int>(std::lround((ndcY + 1) / 2 * HEIGHT));
    return px >= 3 && py >= 3 && px < WIDTH - 3 && py < HEIGHT - 3;
  }
};

// A pixel of the wanted kind within two pixels of (x, y): lines are one pixel wide.
inline bool near(const Image& image, int x, int y, bool (*kind)(Rgb8)) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (kind(image.at(x + dx, y + dy))) {
        return true;
      }
    }
  }
  return false;
}

struct Mark {
  double x, y;
  bool (*kind)(Rgb8);
  const char* what;
};

// Midpoints of the typical run's diagonals and outline edges.
inline const std::vector<Mark> PENTAGON = {
    {1, 0.5, isYellow, "diagonal (0,0)-(2,1)"}, {2, 2, isYellow, "diagonal (0,0)-(4,4)"},
    {2, 0, isBlack, "edge (0,0)-(4,0)"},        {3, 0.5, isBlack, "edge (4,0)-(2,1)"},
    {3, 2.5, isBlack, "edge (2,1)-(4,4)"},      {2, 4, isBlack, "edge (4,4)-(0,4)"},
    {0, 2, isBlack, "edge (0,4)-(0,0)"},        {1.5, 0.4, isPale, "inside, off every line"},
};

// Checks the marks that the view keeps on screen; returns how many it checked.
inline int expectMarks(const Image& image, const View& view, const std::vector<Mark>& marks) {
  int checked = 0;
  for (const Mark& m : marks) {
    int px, py;
    if (view.pixelOf(m.x, m.y, px, py)) {
      ++checked;
      if (m.kind == isPale) {
        EXPECT_TRUE(isPale(image.at(px, py))) << m.what << " at " << px << "," << py;
      } else {
        EXPECT_TRUE(near(image, px, py, m.kind)) << m.what << " at " << px << "," << py;
      }
    }
  }
  return checked;
}

class Viewer : public testing::Test {
 protected:
  // folder, when given, is the program's working directory; wrapper runs the program.
  void open(const std::string& input, const std::string& folder = "",
            const std::vector<std::string>& wrapper = {}) {
    ASSERT_NE(server_.display(), nullptr);
    program_ = std::make_unique<Program>(server_, input, wrapper, folder);
    ASSERT_TRUE(waitUntil([&] { return (window_ = findWindow(dpy(), TITLE)) != 0; }, 20))
        << "no window titled \"" << TITLE << "\"";
    // The first frame: the pale background is drawn and the picture holds still.
    frame_ = settled(Image{});
    ASSERT_EQ(frame_.width, WIDTH);
  }

  Display* dpy() const { return server_.display(); }

  // Waits until the picture differs from before and holds still, and returns it.
  Image settled(const Image& before) {
    Image last;
    const bool ok = waitUntil(
        [&] {
          Image now = capture(dpy(), window_);
          const bool done =
              now.width > 0 && !(now == before) && now == last && isPale(now.at(0, 0));
          last = std::move(now);
          return done;
        },
        20);
    EXPECT_TRUE(ok) << "the picture did not change and settle";
    return last;
  }

  // A real drag with the given buttons held, in window coordinates, in small steps.
  void drag(std::vector<unsigned> buttons, int x0, int y0, int x1, int y1, int steps = 10) {
    int left, top;
    Window child;
    XTranslateCoordinates(dpy(), window_, DefaultRootWindow(dpy()), 0, 0, &left, &top, &child);
    movePointer(dpy(), left + x0, top + y0);
    for (unsigned b : buttons) {
      pressButton(dpy(), b);
    }
    for (int i = 1; i <= steps; ++i) {
      movePointer(dpy(), left + x0 + (x1 - x0) * i / steps, top + y0 + (y1 - y0) * i / steps);
    }
    for (unsigned b : buttons) {
      releaseButton(dpy(), b);
    }
  }

  // A real key press in the window (it gets the input focus first).
  void key(KeySym k) {
    XSetInputFocus(dpy(), window_, RevertToParent, CurrentTime);
    pressKey(dpy(), k);
  }

  XServer server_;
  std::unique_ptr<Program> program_;
  Window window_ = 0;
  Image frame_;
};
