// The real program's keys, pressed as a user does (XTest) on a real X server, judged by
// the window's pixels, the files it writes and what it prints.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/window/viewer_fixture.h"
#include "tests/support/window/x_session.h"

namespace {

// The labels' dark blue, exactly as bitmap text draws it (no smoothing).
bool isLabel(Rgb8 p) {
  return p.r == 13 && p.g == 38 && p.b == 140;
}

struct Extent {
  int left = WIDTH, top = HEIGHT, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// The box around every pixel that is not the background.
Extent drawnExtent(const Image& image) {
  Extent e;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!isPale(image.at(x, y))) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
      }
    }
  }
  return e;
}

std::string square(double x0, double y0, double x1, double y1) {
  char text[200];
  std::snprintf(text, sizeof text, "4\n%g %g\n%g %g\n%g %g\n%g %g\n", x0, y0, x1, y0, x1, y1, x0,
                y1);
  return text;
}

class Keys : public Viewer {
 protected:
  // The picture the program draws now, after everything sent before: a picture that
  // merely holds still may be one from before the last resize, so labels go on and off,
  // and the frame that follows is new.
  Image redrawn() {
    key(XK_l);
    EXPECT_TRUE(waitUntil([&] { return hasLabels(capture(dpy(), window_)); }, 20));
    key(XK_l);
    Image last;
    EXPECT_TRUE(waitUntil(
        [&] {
          Image now = capture(dpy(), window_);
          const bool done = !hasLabels(now) && now == last;
          last = std::move(now);
          return done;
        },
        20));
    return last;
  }
  static bool hasLabels(const Image& image) {
    return std::any_of(image.pixels.begin(), image.pixels.end(), isLabel);
  }
  bool errorSays(const std::string& text) {
    return waitUntil([&] { return program_->errorOutput().find(text) != std::string::npos; }, 20);
  }
};

// The clip planes follow the scene: nearer than 1 or farther than 1000 from the eye, it
// still shows whole.
TEST_F(Keys, SquaresNearerThanOneAndFartherThanAThousandShowTheirOutline) {
  struct Case {
    const char* name;
    double size;
  };
  for (const Case& c : {Case{"half a unit", 0.5}, Case{"1200 units", 1200}}) {
    SCOPED_TRACE(c.name);
    open(square(0, 0, c.size, c.size));
    const double s = c.size;
    const std::vector<Mark> marks = {
        {s / 2, 0, isBlack, "bottom edge"},       {s, s / 2, isBlack, "right edge"},
        {s / 2, s, isBlack, "top edge"},          {0, s / 2, isBlack, "left edge"},
        {s / 2, s / 2, isYellow, "the diagonal"}, {s / 4, s / 8, isPale, "inside"},
    };
    EXPECT_EQ(expectMarks(frame_, View{s / 2, s / 2, s}, marks), 6);
    requestClose(dpy(), window_);
    EXPECT_EQ(program_->waitForExit(10), 0);
  }
}

TEST_F(Keys, FitFillsMostOfTheWindowWithOffsetAndTallPolygons) {
  struct Case {
    const char* name;
    std::string input;
    double aspect;  // the polygon's width over its height
  };
  const Case cases[] = {
      {"offset square (100,100)-(104,104)", square(100, 100, 104, 104), 1},
      {"tall (50,0)-(51,20)", square(50, 0, 51, 20), 1.0 / 20},
      {"small, far from the origin", square(1000, 1000, 1000.5, 1000.25), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.input);
    const Extent first = drawnExtent(frame_);
    const Extent fitted = drawnExtent(after(XK_f, frame_));
    EXPECT_LT(std::max(first.width() / double(WIDTH), first.height() / double(HEIGHT)), 0.5);
    // About 90 % of the window's height, or of its width for a polygon wider than it,
    // give or take the end dots; centred.
    const double share = std::max(fitted.width() / double(WIDTH), fitted.height() / double(HEIGHT));
    EXPECT_GT(share, 0.88);
    EXPECT_LT(share, 0.92);
    EXPECT_NEAR((fitted.left + fitted.right) / 2.0, WIDTH / 2.0, 3);
    EXPECT_NEAR((fitted.top + fitted.bottom) / 2.0, HEIGHT / 2.0, 3);
    EXPECT_NEAR(double(fitted.width()) / fitted.height(), c.aspect, 0.05 * c.aspect + 0.02);
    requestClose(dpy(), window_);
    EXPECT_EQ(program_->waitForExit(10), 0);
  }
}

TEST_F(Keys, HighContrastDarkensAndWidensAndTogglesBackExactly) {
  open(example("pentagon.txt"));
  const Image dark = after(XK_k, frame_);
  const View view{2, 2, 4};
  int px, py;
  ASSERT_TRUE(view.pixelOf(2, 2, px, py));  // on the diagonal (0,0)-(4,4)
  const Rgb8 diagonal = dark.at(px, py);
  EXPECT_FALSE(isYellow(diagonal));
  EXPECT_LT(diagonal.r + diagonal.g + diagonal.b, 300) << "darker than yellow";
  ASSERT_TRUE(view.pixelOf(2, 4, px, py));  // on the top edge
  int wide = 0;
  for (int y = py - 4; y <= py + 4; ++y) {
    wide += isBlack(dark.at(px, y));
  }
  EXPECT_GE(wide, 2) << "lines 2 to 3 pixels wide";
  EXPECT_LE(wide, 3);
  // The vertex (0,0) at the end of two diagonals shows its own dark dot in a white ring.
  ASSERT_TRUE(view.pixelOf(0, 0, px, py));
  EXPECT_TRUE(near(dark, px, py, isBlack));
  EXPECT_TRUE(
      near(dark, px - 4, py, [](Rgb8 p) { return p.r == 255 && p.g == 255 && p.b == 255; }));
  expectBack(XK_k, frame_, "k again gives back the first picture");
}

TEST_F(Keys, LabelsBesideEveryVertexAndToggleBackExactly) {
  open(example("pentagon.txt"));
  const Image labelled = after(XK_l, frame_);
  const View view{2, 2, 4};
  struct Vertex {
    double x, y;
  };
  const Vertex vertices[] = {{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}};
  for (const Vertex& v : vertices) {
    int px, py;
    ASSERT_TRUE(view.pixelOf(v.x, v.y, px, py));
    int text = 0;
    for (int y = std::max(py - 24, 0); y < py - 5; ++y) {
      for (int x = px + 6; x < std::min(px + 50, WIDTH); ++x) {
        text += isLabel(labelled.at(x, y));
      }
    }
    EXPECT_GT(text, 10) << "label of (" << v.x << "," << v.y << ")";
    EXPECT_FALSE(isLabel(labelled.at(px, py))) << "the vertex dot stays visible";
  }
  expectBack(XK_l, frame_, "l again gives back the first picture");
}

// High contrast writes the labels of l and the help panel in the large font, for a
// projector: more of the labels' blue (also the help's keys' colour), over more rows.
TEST_F(Keys, HighContrastEnlargesTheLabelsAndTheHelpPanel) {
  open(example("pentagon.txt"));
  const auto ink = [](const Image& image) {
    int count = 0, top = HEIGHT, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (isLabel(image.at(x, y))) {
          ++count, top = std::min(top, y), bottom = std::max(bottom, y);
        }
      }
    }
    return std::pair<int, int>{count, bottom - top};
  };
  for (KeySym overlay : {XK_l, XK_h}) {
    SCOPED_TRACE(XKeysymToString(overlay));
    const Image small = after(overlay, frame_);
    const Image large = after(XK_k, small);
    const auto [smallInk, smallRows] = ink(small);
    const auto [largeInk, largeRows] = ink(large);
    EXPECT_GT(smallInk, 50);
    EXPECT_GT(largeInk, smallInk * 3 / 2);
    if (overlay == XK_h) {
      EXPECT_GT(largeRows, smallRows * 5 / 4) << "the panel's lines further apart";
    }
    expectBack(XK_k, small, "k again: the small font");
    expectBack(overlay, frame_, "both off again");
  }
}

TEST_F(Keys, HelpPanelTogglesWithEachOfItsKeys) {
  open(example("pentagon.txt"));
  for (KeySym k : {XK_h, XK_question, XK_F1}) {
    SCOPED_TRACE(XKeysymToString(k));
    const Image help = after(k, frame_);
    const Extent panel = drawnExtent(help);
    EXPECT_LT(panel.left, 40);
    EXPECT_LT(panel.top, 40);
    EXPECT_GT(panel.width(), 300);
    expectBack(k, frame_, "the same key again gives back the first picture");
  }
}

TEST_F(Keys, ResetAfterEveryDragGivesTheFirstPicture) {
  open(example("pentagon.txt"));
  drag({Button1}, 400, 300, 600, 380);
  Image moved = settled(frame_);
  drag({Button2}, 500, 300, 600, 350);
  moved = settled(moved);
  drag({Button3}, 500, 200, 500, 410);
  settled(moved);
  expectBack(XK_r, frame_, "r after a pan, a turn and a zoom");
  drag({Button1, Button2}, 500, 400, 500, 295);
  settled(frame_);
  expectBack(XK_r, frame_, "r after a zoom with left and middle");

  // After a resize, r gives the first picture for that size.
  XResizeWindow(dpy(), window_, 800, 500);
  XSync(dpy(), False);
  const Image smaller = redrawn();
  ASSERT_EQ(smaller.width, 800);
  drag({Button2}, 300, 200, 500, 260);
  const Image turned = settled(smaller);
  after(XK_f, turned);
  expectBack(XK_r, smaller, "r after a resize, a turn and a fit");
  XResizeWindow(dpy(), window_, WIDTH, HEIGHT);
  XSync(dpy(), False);
  EXPECT_TRUE(waitUntil([&] { return capture(dpy(), window_) == frame_; }, 20));
}

TEST_F(Keys, PictureFileHoldsWhatTheWindowShows) {
  Folder folder("keys");
  open(example("pentagon.txt"), folder.path());
  const Image labelled = after(XK_l, frame_);
  key(XK_p);
  ASSERT_TRUE(errorSays("slika spremljena: triangulate-1.png\n")) << program_->errorOutput();
  const Image saved = readPicture(folder.file("triangulate-1.png"));
  EXPECT_EQ(saved.width, WIDTH);
  EXPECT_EQ(saved.height, HEIGHT);
  EXPECT_TRUE(saved == labelled) << "the file's pixels are the window's, labels included";
  key(XK_p);
  ASSERT_TRUE(errorSays("slika spremljena: triangulate-2.png\n")) << program_->errorOutput();
  EXPECT_TRUE(readPicture(folder.file("triangulate-2.png")) == labelled);
  EXPECT_TRUE(readPicture(folder.file("triangulate-1.png")) == labelled) << "the first is kept";
}

// Removing the working directory stops every write, also for root, whom no permission
// stops.
TEST_F(Keys, PictureInAFolderThatCannotBeWrittenIsReportedAndTheWindowStays) {
  Folder folder("keys");
  open(example("pentagon.txt"), folder.path());
  ASSERT_EQ(rmdir(folder.path().c_str()), 0);
  key(XK_p);
  EXPECT_TRUE(
      errorSays("triangulate: slika nije spremljena (triangulate-1.png): mapa vise ne postoji\n"))
      << program_->errorOutput();
  EXPECT_TRUE(program_->running());
  // Still drawing and answering keys.
  const Image labelled = after(XK_l, frame_);
  EXPECT_FALSE(labelled == frame_);
  EXPECT_TRUE(program_->running());
}

// A disk with no room left: a tmpfs of one page, filled, mounted over the program's
// folder in a mount namespace of the program's own, so that the mount ends with it.
TEST_F(Keys, PictureOnAFullDiskSaysWhyAndTheWindowStays) {
  const std::vector<std::string> ownMounts = {"unshare", "--user", "--map-root-user", "--mount"};
  std::vector<std::string> probe = ownMounts;
  probe.push_back("true");
  if (runProgram(probe, "").status != 0) {
    GTEST_SKIP() << "this system gives no mount namespace of one's own (unshare)";
  }
  std::vector<std::string> wrapper = ownMounts;
  wrapper.insert(wrapper.end(), {"sh", "-c",
                                 "mount -t tmpfs -o size=4k tmpfs \"$PWD\" && cd \"$PWD\" && "
                                 "{ head -c 8192 /dev/zero >filler; } 2>/dev/null; exec \"$0\""});
  Folder folder("keys");
  open(example("pentagon.txt"), folder.path(), wrapper);
  key(XK_p);
  EXPECT_TRUE(
      errorSays("triangulate: slika nije spremljena (triangulate-1.png): na disku nema mjesta\n"))
      << program_->errorOutput();
  EXPECT_FALSE(after(XK_l, frame_) == frame_) << "still drawing and answering keys";
  key(XK_q);
  EXPECT_EQ(program_->waitForExit(10), 0);
}

// The picture key's message goes to standard error, wherever that leads; the window goes
// on, saves the picture and ends on q.
TEST_F(Keys, PictureWithStandardErrorClosedOrABrokenPipeLeavesTheWindowWorking) {
  struct Case {
    const char* name;
    const char* shell;  // runs the program, $0
  };
  const Case cases[] = {
      // The X connection would take a closed descriptor, and the message would go into it.
      {"standard error closed", "exec \"$0\" 2>&-"},
      // A pipe whose reader has ended: the write fails, and must not end the window.
      {"standard error a pipe with no reader", "exec 2> >(:); wait $!; exec \"$0\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder("keys");
    open(example("pentagon.txt"), folder.path(), {"bash", "-c", c.shell});
    key(XK_p);
    const std::string picture = folder.file("triangulate-1.png");
    struct stat file;
    EXPECT_TRUE(
        waitUntil([&] { return stat(picture.c_str(), &file) == 0 && file.st_size > 0; }, 20));
    key(XK_q);
    EXPECT_EQ(program_->waitForExit(10), 0);
    EXPECT_EQ(readPicture(picture).width, WIDTH) << "the whole picture";
  }
}

TEST_F(Keys, EscapeAndQEndTheProgramWithTheConsoleTextComplete) {
  for (KeySym k : {XK_Escape, XK_q}) {
    SCOPED_TRACE(XKeysymToString(k));
    open(example("pentagon.txt"));
    key(k);
    EXPECT_EQ(program_->waitForExit(10), 0);
    EXPECT_EQ(program_->output(), example("pentagon.out"));
    // Not a terminal: no hint on standard error.
    EXPECT_EQ(program_->errorOutput(), "");
  }
}

// script (util-linux) runs the program on a terminal of its own and copies everything
// the terminal shows to standard output. It takes the command as one line for sh, so
// the program's path goes through the environment, whatever characters it holds.
TEST_F(Keys, OnATerminalOneLineNamesTheHelpReplayAndQuitKeys) {
  open(example("pentagon.txt"), "",
       {"sh", "-c", "export PROGRAM=\"$0\"; exec script -q -e /dev/null -c 'exec \"$PROGRAM\"'"});
  EXPECT_TRUE(waitUntil(
      [&] {
        return program_->output().find(
                   "0\r\nprozor: h pomoc, razmaknica korak po korak, Esc izlaz\r\n") !=
               std::string::npos;
      },
      20))
      << program_->output();
  key(XK_q);
  EXPECT_EQ(program_->waitForExit(10), 0);
}

// Every key but the two that end the program, mixed with presses, drags and resizes;
// afterwards the toggles are switched off, the window gets its first size and r gives
// back the first picture.
TEST_F(Keys, SurvivesARandomStormOfKeysMouseAndResizes) {
  Folder folder("keys");  // for the pictures p saves
  open(example("pentagon.txt"), folder.path());
  const KeySym keys[] = {XK_h, XK_question, XK_F1, XK_l, XK_r, XK_f, XK_k, XK_p, XK_x, XK_F2};
  Storm storm(11, {4, 2, 2, 1, 4});
  int help = 0, labels = 0, contrast = 0, pictures = 0;
  storm.run(dpy(), window_, 400, [&] {
    const KeySym k = keys[storm.pick(0, 9)];
    help += k == XK_h || k == XK_question || k == XK_F1;
    labels += k == XK_l;
    contrast += k == XK_k;
    pictures += k == XK_p;
    key(k);
  });
  ASSERT_TRUE(program_->running());
  EXPECT_GT(help + labels + contrast + pictures, 20) << "the storm pressed keys";
  if (help % 2) {
    key(XK_h);
  }
  if (labels % 2) {
    key(XK_l);
  }
  if (contrast % 2) {
    key(XK_k);
  }
  expectFirstPictureAfterResizeAndReset();
}

}  // namespace
