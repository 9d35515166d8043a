// The real program on a real X server, looked at and driven as a user would: its
// window, its pixels, and real pointer events.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/window/viewer_fixture.h"
#include "tests/support/window/x_session.h"

namespace {

TEST_F(Viewer, TypicalRunShowsWindowAndConsoleText) {
  open(example("pentagon.txt"));
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(dpy(), window_, &a));
  EXPECT_EQ(a.width, WIDTH);
  EXPECT_EQ(a.height, HEIGHT);
  EXPECT_EQ(a.x, 100);
  EXPECT_EQ(a.y, 50);
  // The console text is complete while the window is open.
  EXPECT_EQ(program_->output(), example("pentagon.out"));

  requestClose(dpy(), window_);
  EXPECT_EQ(program_->waitForExit(10), 0) << "closing the window ends the program";
  EXPECT_EQ(program_->output(), example("pentagon.out"));
}

TEST_F(Viewer, PentagonPicture) {
  open(example("pentagon.txt"));
  EXPECT_EQ(expectMarks(frame_, View{2, 2, 4}, PENTAGON), 8);
}

TEST_F(Viewer, SquareDiagonalLiesOverTheOutline) {
  open(example("square.txt"));
  const View view{1, 1, 2};
  // The diagonal's end dots are drawn after the outline's, so they cover its corners.
  const std::vector<Mark> marks = {
      {1, 1, isYellow, "diagonal (0,2)-(2,0)"},
      {2, 0, isYellow, "corner (2,0) under the diagonal"},
      {0, 2, isYellow, "corner (0,2) under the diagonal"},
      {0, 0, isBlack, "corner (0,0)"},
      {2, 2, isBlack, "corner (2,2)"},
      {1, 0, isBlack, "edge (0,0)-(2,0)"},
      {0.5, 0.3, isPale, "inside, off every line"},
  };
  EXPECT_EQ(expectMarks(frame_, view, marks), 7);
}

TEST_F(Viewer, EmptyPolygonOpensAPaleWindow) {
  open("0\n");
  for (const Rgb8& p : frame_.pixels) {
    ASSERT_TRUE(isPale(p));
  }
  EXPECT_EQ(program_->output(), "unesi broj temena: ");
}

TEST_F(Viewer, LeftDragPans) {
  open(example("pentagon.txt"));
  drag({Button1}, 400, 300, 600, 380);
  const Image moved = settled(frame_);
  // The press point follows the cursor on the near plane, at depth 1; the scene, at
  // depth 4, moves a quarter as far: 50 px right and 20 px down.
  View view{2, 2, 4};
  const double perPixel = 2.0 / HEIGHT * std::tan(M_PI / 6);  // near-plane units
  view.change = [=](double& x, double& y, double&) {
    x += 200 * perPixel;
    y -= 80 * perPixel;
  };
  EXPECT_GE(expectMarks(moved, view, PENTAGON), 6);
}

TEST_F(Viewer, MiddleDragTurns) {
  open(example("pentagon.txt"));
  drag({Button2}, 500, 300, 600, 300, 1);  // one step of 100 px to the right
  const Image turned = settled(frame_);
  // The turn acts on the projection, about the eye-space point (cx, cy, d).
  View view{2, 2, 4};
  const double angle = -100.0 / 1025 * 180 * M_PI / 180;
  view.change = [=](double& x, double& y, double&) {
    const double rx = x - 2, ry = y - 2;
    x = std::cos(angle) * rx - std::sin(angle) * ry + 2;
    y = std::sin(angle) * rx + std::cos(angle) * ry + 2;
  };
  EXPECT_GE(expectMarks(turned, view, PENTAGON), 4);
}

// Zooming scales eye space about (cx, cy, d), so the scene's depth becomes d (2f - 1).
View zoomed(double f) {
  View view{2, 2, 4};
  view.change = [=](double& x, double& y, double& z) {
    x = f * (x - 2) + 2;
    y = f * (y - 2) + 2;
    z = f * (z - 4) + 4;
  };
  return view;
}

TEST_F(Viewer, RightDragDownZoomsOut) {
  open(example("pentagon.txt"));
  drag({Button3}, 500, 200, 500, 410);  // 210 px down: f = e^0.1
  EXPECT_GE(expectMarks(settled(frame_), zoomed(std::exp(0.1)), PENTAGON), 6);
}

TEST_F(Viewer, LeftWithMiddleDragUpZoomsIn) {
  open(example("pentagon.txt"));
  drag({Button1, Button2}, 500, 400, 500, 295);  // 105 px up: f = e^-0.05
  EXPECT_GE(expectMarks(settled(frame_), zoomed(std::exp(-0.05)), PENTAGON), 4);
}

// Each step waits for the picture it needs, not for the picture to hold still: a
// resized window shows stale contents until the program has drawn into it, and under
// load that can hold still for a while.
TEST_F(Viewer, ResizeDiscardsTheDragsAndSurvivesAFlatWindow) {
  open(example("pentagon.txt"));
  drag({Button1}, 400, 300, 600, 380);
  ASSERT_TRUE(waitUntil(
      [&] {
        const Image now = capture(dpy(), window_);
        return now.width == WIDTH && !(now == frame_);
      },
      20))
      << "the drag did not move the view";

  XResizeWindow(dpy(), window_, WIDTH, 1);  // the flattest window X allows
  XSync(dpy(), False);
  // The flat frame shows the row through the scene's centre, squeezed a thousandfold
  // across: pale at both ends, the outline and a diagonal near the middle column.
  ASSERT_TRUE(waitUntil(
      [&] {
        const Image now = capture(dpy(), window_);
        if (now.width != WIDTH || now.height != 1 || !isPale(now.at(0, 0)) ||
            !isPale(now.at(WIDTH - 1, 0))) {
          return false;
        }
        for (int x = WIDTH / 2 - 12; x < WIDTH / 2 + 12; ++x) {
          if (!isPale(now.at(x, 0))) {
            return true;
          }
        }
        return false;
      },
      20))
      << "no frame drawn in the flat window";

  XResizeWindow(dpy(), window_, WIDTH, HEIGHT);
  XSync(dpy(), False);
  EXPECT_TRUE(waitUntil([&] { return capture(dpy(), window_) == frame_; }, 20))
      << "the resize brings back the first view";
  EXPECT_TRUE(program_->running());
}

// The window draws only when its picture may have changed; the X server tells it of
// the damage a window laid over it leaves, and it draws the picture again, exactly.
TEST_F(Viewer, CoveredAndUncoveredWindowShowsThePictureAsBefore) {
  open(example("pentagon.txt"));
  int left, top;
  windowOrigin(dpy(), window_, left, top);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = BlackPixel(dpy(), DefaultScreen(dpy()));
  const Window cover = XCreateWindow(dpy(), DefaultRootWindow(dpy()), left + 100, top + 80, 700,
                                     500, 0, CopyFromParent, InputOutput, CopyFromParent,
                                     CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(dpy(), cover);
  XSync(dpy(), False);
  ASSERT_TRUE(waitUntil([&] { return !(capture(dpy(), window_) == frame_); }, 20))
      << "the cover did not show over the picture";
  XDestroyWindow(dpy(), cover);
  XSync(dpy(), False);
  EXPECT_TRUE(waitUntil([&] { return capture(dpy(), window_) == frame_; }, 20))
      << "the uncovered part stayed as the cover left it";
}

// Malformed input reaches the window like any other: the console text the dialogue
// defines for it, a first frame, and a clean end on close.
TEST_F(Viewer, BadInputStillOpensTheViewer) {
  std::string many = "150\n";
  for (int k = 0; k < 150; ++k) {
    many += std::to_string(k % 17) + " " + std::to_string(k * 7 % 23) + "\n";
  }
  struct Case {
    const char* name;
    std::string input, output;
  };
  const Case cases[] = {
      {"empty input", "", "unesi broj temena: "},
      {"count wrapping to INT_MIN", "2147483648\n1 1\n", "unesi broj temena: "},
      {"NaN coordinate", "4\n0 0\nnan 1\n2 0\n2 2\n", prompts(4) + "0\n"},
      {"infinite coordinates", "4\n-inf 0\n1e39 1\n2 0\n2 2\n", prompts(4) + "0\n"},
      // Only the table's 100 vertices are read; four passes skip these many entries.
      {"150 vertices, many repeated", many,
       prompts(100) + indices(0, 37) + indices(0, 16) + indices(0, 7) + indices(0, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.input);
    requestClose(dpy(), window_);
    EXPECT_EQ(program_->waitForExit(10), 0);
    EXPECT_EQ(program_->output(), c.output);
  }
}

// What the messages say of nan and inf holds: a nan vertex leaves the rest of the
// picture drawn; with an inf one (typed, or a number beyond the float range) the first
// view shows nothing, and f shows the rest.
TEST_F(Viewer, NanLeavesTheRestDrawnAndInfEmptiesTheFirstView) {
  const auto drawn = [](const Image& image) {
    return std::count_if(image.pixels.begin(), image.pixels.end(),
                         [](Rgb8 p) { return !isPale(p); });
  };
  struct Case {
    const char* input;
    bool firstViewEmpty;
  };
  for (const Case& c :
       {Case{"5\n4 4\n2 1\nnan 4\n4 0\n0 0\n", false}, Case{"5\n4 4\n2 1\ninf 4\n4 0\n0 0\n", true},
        Case{"5\n4 4\n2 1\n0 -1e39\n4 0\n0 0\n", true}}) {
    SCOPED_TRACE(c.input);
    open(c.input);
    if (c.firstViewEmpty) {
      EXPECT_EQ(drawn(frame_), 0);
      EXPECT_GT(drawn(after(XK_f, frame_)), 1000) << "after f";
    } else {
      EXPECT_GT(drawn(frame_), 1000);
    }
    requestClose(dpy(), window_);
    EXPECT_EQ(program_->waitForExit(10), 0);
  }
}

// A few hundred random presses, releases, drags (every button, outside the window
// too) and resizes; afterwards the program still draws, and a resize to the first size
// brings back the first picture.
TEST_F(Viewer, SurvivesARandomMouseStorm) {
  open(example("pentagon.txt"));
  Storm(11, {5, 2, 2, 1, 0}).run(dpy(), window_, 400);
  ASSERT_TRUE(program_->running());
  XResizeWindow(dpy(), window_, WIDTH, HEIGHT);
  XSync(dpy(), False);
  EXPECT_TRUE(waitUntil([&] { return capture(dpy(), window_) == frame_; }, 20))
      << "the first picture did not come back";
  EXPECT_TRUE(program_->running());
}

}  // namespace
