// The algorithm's replay in the real program, stepped with real key presses (XTest) on
// a real X server and judged by the window's pixels.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/support/viewer_fixture.h"
#include "tests/support/x_session.h"
#include "viewer/replay/caption_panel.h"

namespace {

// The caption's text colour, exactly as bitmap text draws it, give or take rounding.
bool isCaption(Rgb8 p) {
  return std::abs(p.r - 26) <= 1 && std::abs(p.g - 26) <= 1 && std::abs(p.b - 51) <= 1;
}
// The ear being cut on a pass step.
bool isEarFill(Rgb8 p) {
  return std::abs(p.r - 255) <= 1 && std::abs(p.g - 166) <= 1 && std::abs(p.b - 51) <= 1;
}

// The caption's pixels in the window's top rows, where it is written.
std::vector<bool> caption(const Image& image) {
  std::vector<bool> text;
  for (int y = 0; y < 110; ++y) {
    for (int x = 0; x < image.width; ++x) {
      text.push_back(isCaption(image.at(x, y)));
    }
  }
  return text;
}

int count(const std::vector<bool>& pixels) {
  int n = 0;
  for (bool p : pixels) {
    n += p;
  }
  return n;
}

class Replay : public Viewer {
 protected:
  // The pixel where scene point (x, y) lands in the first view of the pentagon, as the
  // replay shrinks it below its caption.
  Rgb8 pentagonPixel(const Image& image, double x, double y) {
    int px = 0, py = 0;
    View view{2, 2, 4};
    const Squash squash = replaySquash(HEIGHT);
    view.squashScale = squash.scale;
    view.squashShift = squash.shift;
    EXPECT_TRUE(view.pixelOf(x, y, px, py));
    return image.at(px, py);
  }
};

TEST_F(Replay, SpaceChangesThePictureAndTheCaption) {
  open(example("pentagon.txt"));
  EXPECT_EQ(count(caption(frame_)), 0) << "no caption on the picture";
  const Image typed = after(XK_space, frame_);
  EXPECT_GT(count(caption(typed)), 100) << "the first step has a caption";
  const Image ordering = after(XK_space, typed);
  EXPECT_GT(count(caption(ordering)), 100);
  EXPECT_NE(caption(ordering), caption(typed)) << "each step its own caption";
  const Image outline = after(XK_Right, ordering);
  EXPECT_NE(caption(outline), caption(ordering));
  expectBack(XK_Left, ordering, "Left goes one step back");
  expectBack(XK_BackSpace, typed, "Backspace goes one step back");
  expectBack(XK_BackSpace, typed, "Backspace at the first step stays there");
  expectBack(XK_space, ordering, "and Space goes on from there");
}

TEST_F(Replay, EndGivesBackTheDefaultPictureExactly) {
  open(example("pentagon.txt"));
  Image step = frame_;
  for (int k = 0; k < 3; ++k) {
    step = after(XK_space, step);
  }
  expectBack(XK_End, frame_, "End after three steps");
  const Image first = after(XK_Home, frame_);
  expectBack(XK_End, frame_, "End after Home");
  expectBack(XK_Home, first, "Home shows the first step");
  // Back from the picture is the finished step; past it Space stays there.
  const Image finished = after(XK_BackSpace, after(XK_End, first));
  key(XK_space);
  key(XK_space);
  const Image lastPass = after(XK_BackSpace, finished);
  expectBack(XK_space, finished, "Space at the last step stayed there");
  EXPECT_FALSE(lastPass == finished);
  expectBack(XK_End, frame_, "End after the finished step");
}

TEST_F(Replay, PassStepsFillTheEarBeingCut) {
  open(example("pentagon.txt"));
  // Home, then the ordering, the outline, and the first pass: its ear is (4,0), cut
  // off by the diagonal (0,0)-(2,1).
  Image step = after(XK_Home, frame_);
  for (int k = 0; k < 3; ++k) {
    step = after(XK_Right, step);
  }
  const double inFirst[][2] = {{2, 1.0 / 3}, {3, 0.3}, {1.5, 0.3}};
  for (const auto& p : inFirst) {
    EXPECT_TRUE(isEarFill(pentagonPixel(step, p[0], p[1]))) << p[0] << "," << p[1];
  }
  EXPECT_TRUE(isPale(pentagonPixel(step, 1, 2))) << "the rest of the polygon is not filled";
  // The second pass cuts (2,1) off with (0,0)-(4,4); the first ear keeps a light tint.
  step = after(XK_Right, step);
  EXPECT_TRUE(isEarFill(pentagonPixel(step, 2, 5.0 / 3)));
  const Rgb8 tint = pentagonPixel(step, 2, 1.0 / 3);
  EXPECT_FALSE(isEarFill(tint) || isPale(tint)) << tint.r << "," << tint.g << "," << tint.b;
  EXPECT_GT(tint.r + tint.g + tint.b, 3 * 170) << "light";
  // The outline step before the passes fills nothing.
  step = after(XK_Left, step);
  step = after(XK_Left, step);
  EXPECT_TRUE(isPale(pentagonPixel(step, 2, 1.0 / 3)));
}

TEST_F(Replay, MouseAndViewKeysKeepWorkingDuringTheReplay) {
  open(example("pentagon.txt"));
  Image pass = frame_;
  for (int k = 0; k < 4; ++k) {
    pass = after(XK_space, pass);
  }
  drag({Button1}, 400, 300, 600, 380);
  const Image moved = settled(pass);
  EXPECT_EQ(caption(moved), caption(pass)) << "the caption stays in its place";
  expectBack(XK_r, pass, "r gives back the first view of the step");
  // A small polygon's step shows its labels anyway; l keeps them on.
  key(XK_l);
  const Image next = after(XK_space, pass);
  expectBack(XK_BackSpace, pass, "l leaves a labelled step as it was");
  key(XK_l);
  after(XK_h, pass);
  expectBack(XK_h, pass, "h again");
  EXPECT_FALSE(next == pass);
  expectBack(XK_End, frame_, "End");
}

// A step of more than 30 vertices leaves the labels off; l shows them, l again hides
// them.
TEST_F(Replay, LShowsTheLabelsOfACrowdedStep) {
  std::string input = "40\n";
  for (int k = 0; k < 40; ++k) {
    const double angle = 2 * 3.14159265 * k / 40;
    input += std::to_string(static_cast<int>(1000 * std::cos(angle))) + " " +
             std::to_string(static_cast<int>(1000 * std::sin(angle))) + "\n";
  }
  open(input);
  const Image ordering = after(XK_space, after(XK_space, frame_));
  const Image labelled = after(XK_l, ordering);
  EXPECT_FALSE(labelled == ordering);
  EXPECT_LT(count(caption(labelled)), count(caption(ordering)))
      << "the caption's line that names l goes while the labels are shown";
  expectBack(XK_l, ordering, "l again");
}

// Below the caption's strip: the picture, with the step's lines.
int blackPixels(const Image& image) {
  int n = 0;
  for (int y = 130; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      n += isBlack(image.at(x, y));
    }
  }
  return n;
}

// For a projector at the back of a room: k widens the step's lines and writes its
// caption larger; k again gives the step back exactly.
TEST_F(Replay, HighContrastWidensTheStepsLinesAndEnlargesItsCaption) {
  open(example("pentagon.txt"));
  Image outline = frame_;
  for (int k = 0; k < 3; ++k) {
    outline = after(XK_space, outline);
  }
  const Image contrast = after(XK_k, outline);
  EXPECT_GT(blackPixels(contrast), 2 * blackPixels(outline)) << "the outline three times as wide";
  EXPECT_GT(count(caption(contrast)), count(caption(outline)) * 3 / 2) << "the larger font";
  expectBack(XK_k, outline, "k again");
  expectBack(XK_End, frame_, "End");
}

// Replay keys mixed with the view's keys, presses, drags and resizes; afterwards End,
// the toggles switched off, the first size and r give back the first picture.
TEST_F(Replay, SurvivesAStormOfReplayKeysAndTheMouse) {
  open(example("star.txt"));
  const KeySym keys[] = {XK_space, XK_BackSpace, XK_Left, XK_Right, XK_Home,
                         XK_End,   XK_l,         XK_h,    XK_r,     XK_f};
  Storm storm(9, {3, 2, 2, 1, 5});
  int labels = 0, help = 0, replayKeys = 0;
  storm.run(dpy(), window_, 400, [&] {
    const int k = storm.pick(0, 9);
    labels += keys[k] == XK_l;
    help += keys[k] == XK_h;
    replayKeys += k < 6;
    key(keys[k]);
  });
  ASSERT_TRUE(program_->running());
  EXPECT_GT(replayKeys, 30) << "the storm pressed replay keys";
  if (labels % 2) {
    key(XK_l);
  }
  if (help % 2) {
    key(XK_h);
  }
  key(XK_End);
  expectFirstPictureAfterResizeAndReset();
}

}  // namespace
