#pragma once

// What the tests of the real program share: the example files, the colours of the
// picture, where a scene point lands on screen, and a fixture that opens the window
// and drags in it. GoogleTest before any X header: Xlib's macros (None, Bool) break its
// templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/examples.h"
#include "tests/support/files.h"
#include "tests/support/window/x_session.h"

constexpr int WIDTH = 1024, HEIGHT = 700;

// A PNG file (a saved picture, an SVG rendered back) as an image.
inline Image readPicture(const std::string& path) {
  const PngPixels png = readPng(path);
  Image image;
  image.width = png.width;
  image.height = png.height;
  for (std::size_t i = 0; i + 2 < png.rgb.size(); i += 3) {
    image.pixels.push_back({png.rgb[i], png.rgb[i + 1], png.rgb[i + 2]});
  }
  return image;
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
  // A map after the projection, in normalised device coordinates (the replay's).
  double squashScale = 1, squashShift = 0;

  bool pixelOf(double x, double y, int& px, int& py) const {
    double ex = x - cx, ey = y - cy, ez = -d;
    change(ex, ey, ez);
    const double f = 1 / std::tan(M_PI / 6), aspect = double(WIDTH) / HEIGHT;
    const double ndcX = squashScale * (f / aspect * ex / -ez);
    const double ndcY = squashScale * (f * ey / -ez) + squashShift;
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

// Random real input for the storm tests, the same for a given seed: each event is a
// pointer move anywhere on the screen (outside the window too), a press or a release of
// one of the buttons 1 to 9, a resize from 1x1 to 1200x900, or a key, drawn with the
// weights in mix.
class Storm {
 public:
  struct Mix {
    int moves, presses, releases, resizes, keys;
  };
  Storm(unsigned seed, Mix mix) : mix_(mix), rng_(seed) {}

  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }

  // Sends that many random events to the window; a key event calls keyEvent, which picks
  // its key with pick(). Afterwards every button still held is released.
  void run(Display* dpy, Window window, int events, const std::function<void()>& keyEvent = {}) {
    const Mix m = mix_;
    for (int event = 0; event < events; ++event) {
      int kind = pick(0, m.moves + m.presses + m.releases + m.resizes + m.keys - 1);
      if ((kind -= m.moves) < 0) {
        movePointer(dpy, pick(0, 1279), pick(0, 1023));
      } else if ((kind -= m.presses) < 0) {
        const unsigned button = static_cast<unsigned>(pick(1, 9));
        if (!held_[button]) {
          pressButton(dpy, button);
          held_[button] = true;
        }
      } else if ((kind -= m.releases) < 0) {
        const unsigned button = static_cast<unsigned>(pick(1, 9));
        if (held_[button]) {
          releaseButton(dpy, button);
          held_[button] = false;
        }
      } else if ((kind -= m.resizes) < 0) {
        XResizeWindow(dpy, window, static_cast<unsigned>(pick(1, 1200)),
                      static_cast<unsigned>(pick(1, 900)));
        XSync(dpy, False);
      } else if (keyEvent) {
        keyEvent();
      }
    }
    for (unsigned button = 1; button < held_.size(); ++button) {
      if (held_[button]) {
        releaseButton(dpy, button);
        held_[button] = false;
      }
    }
  }

 private:
  Mix mix_;
  std::mt19937 rng_;
  std::vector<bool> held_ = std::vector<bool>(10, false);
};

class Viewer : public testing::Test {
 protected:
  // folder, when given, is the program's working directory; wrapper runs the program.
  void open(const std::string& input, const std::string& folder = "",
            const std::vector<std::string>& wrapper = {}) {
    ASSERT_NE(server_.display(), nullptr);
    program_ = std::make_unique<Program>(server_, input, wrapper, folder);
    window_ = waitForWindow(dpy(), 20);
    ASSERT_NE(window_, 0u) << "no window titled \"" << TITLE << "\"";
    // The first frame: the pale background is drawn, and the start is over.
    frame_ = settled(Image{});
    ASSERT_EQ(frame_.width, WIDTH);
  }

  Display* dpy() const { return server_.display(); }

  // Waits until the picture that follows everything sent so far differs from before,
  // and returns it.
  Image settled(const Image& before) {
    Image image = ::settled(dpy(), window_, before, 20);
    EXPECT_GT(image.width, 0) << "the picture did not change and settle";
    return image;
  }

  // A real drag with the given buttons held, in window coordinates, in small steps.
  void drag(const std::vector<unsigned>& buttons, int x0, int y0, int x1, int y1, int steps = 10) {
    ::drag(dpy(), window_, buttons, x0, y0, x1, y1, steps);
  }

  // A real key press in the window (it gets the input focus first).
  void key(KeySym k) {
    XSetInputFocus(dpy(), window_, RevertToParent, CurrentTime);
    pressKey(dpy(), k);
  }

  // Presses the key and waits until the picture changes from before and settles.
  Image after(KeySym k, const Image& before) {
    key(k);
    return settled(before);
  }

  // The picture after k is pressed the given number of times, each press changing it.
  Image afterPresses(KeySym k, int times, Image picture) {
    for (int i = 0; i < times; ++i) {
      picture = after(k, picture);
    }
    return picture;
  }

  // Presses the key and waits for the given picture to come back exactly.
  void expectBack(KeySym k, const Image& want, const char* what) {
    key(k);
    EXPECT_TRUE(waitUntil([&] { return capture(dpy(), window_) == want; }, 20)) << what;
  }

  // After a storm: the first size again, then r gives back the first picture exactly,
  // and the program still runs.
  void expectFirstPictureAfterResizeAndReset() {
    XResizeWindow(dpy(), window_, WIDTH, HEIGHT);
    XSync(dpy(), False);
    ASSERT_TRUE(waitUntil([&] { return capture(dpy(), window_).height == HEIGHT; }, 20));
    expectBack(XK_r, frame_, "the first picture did not come back");
    EXPECT_TRUE(program_->running());
  }

  XServer server_;
  std::unique_ptr<Program> program_;
  Window window_ = 0;
  Image frame_;
};
