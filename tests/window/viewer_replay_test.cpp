// The algorithm's replay in the real program, stepped with real key presses (XTest) on
// a real X server and judged by the window's pixels.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/window/viewer_fixture.h"
#include "tests/support/window/x_session.h"
#include "viewer/replay/caption_panel.h"
#include "viewer/replay/caption_wrap.h"
#include "viewer/replay/pass_tables.h"
#include "viewer/replay/prediction.h"

namespace {

// Where the replay puts its caption and its picture, worked out by hand from the layout
// docs/replay.md and the fonts give, for the fixture's window of 1024 by 700 pixels.
static_assert(WIDTH == 1024 && HEIGHT == 700, "the numbers below are for this window");
// The caption's panel hangs from the window's top left corner, inset 4 pixels, with a
// 1 pixel border and 5 pixels of padding; its text is in GLUT_BITMAP_9_BY_15, 9 pixels a
// character, 17 from one line to the next, ascent 12 and descent 3.
constexpr int TEXT_LEFT = 10;     // 4 + 1 + 5: the first character cell's left column
constexpr int TEXT_TOP = 10;      // 4 + 1 + 5: the top row of the first line's ascent
constexpr int TEXT_CELLS = 111;   // (1024 - 2*(4 + 1 + 5)) / 9 = 1004 / 9, rounded down
constexpr int CELL_WIDTH = 9;     // the font's character width
constexpr int LINE_SPACING = 17;  // from one line's top row to the next's
constexpr int LINE_ROWS = 15;     // 12 + 3: the ascent and the descent
// The replay squashes its picture in normalised device coordinates, x' = scale * x and
// y' = scale * y + shift, with scale = 1 - part and shift = -part, where part is the
// share of the window's height kept free for a caption of five lines: the inset, the
// panel (2 * (border + padding) + ascent + 4 * line height + descent) and the inset
// again, over the height (at most half).
// The fixed font's caption (line height 17, ascent 12, descent 3):
constexpr double FIXED_PART = 103.0 / 700;  // 4 + (2*6 + 12 + 4*17 + 3) + 4 = 103 pixels of 700
// High contrast's, in Helvetica 18 (line height 23, ascent 15, descent 5):
constexpr double LARGE_PART = 132.0 / 700;  // 4 + (2*6 + 15 + 4*23 + 5) + 4 = 132 pixels of 700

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

// The caption's font as glyph_table draws it on the server: each character by its
// pixels, a line of '#' (drawn) and '.' from the top row down.
std::map<std::string, char> glyphTable(const XServer& server) {
  ChildProcess table({GLYPH_TABLE}, server.name());
  EXPECT_EQ(table.waitForExit(20), 0) << "glyph_table";
  std::map<std::string, char> glyphs;
  std::istringstream lines(table.output());
  char c = ' ';
  for (std::string line; std::getline(lines, line); ++c) {
    glyphs[line] = c;
  }
  EXPECT_EQ(glyphs.size(), 95u) << "every printable character, each drawn its own way";
  return glyphs;
}

// The caption's lines as the window shows them, read back character by character from
// the caption text's pixels ('?' for a cell no character draws); none where there is
// no caption.
std::vector<std::string> captionText(const Image& image,
                                     const std::map<std::string, char>& glyphs) {
  std::vector<std::string> lines;
  for (int k = 0;; ++k) {
    const int top = TEXT_TOP + k * LINE_SPACING;  // the window's rows, from the top down
    if (top + LINE_ROWS > image.height) {
      return lines;
    }
    std::string line;
    for (int cell = 0; cell < TEXT_CELLS; ++cell) {
      std::string pixels;
      for (int y = top; y < top + LINE_ROWS; ++y) {
        for (int x = 0; x < CELL_WIDTH; ++x) {
          pixels += isCaption(image.at(TEXT_LEFT + cell * CELL_WIDTH + x, y)) ? '#' : '.';
        }
      }
      const auto found = glyphs.find(pixels);
      line += found == glyphs.end() ? '?' : found->second;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      return lines;
    }
    lines.push_back(line);
  }
}

class Replay : public Viewer {
 protected:
  // A real still click of the left button at window pixel (x, y).
  void click(int x, int y) {
    int left, top;
    windowOrigin(dpy(), window_, left, top);
    movePointer(dpy(), left + x, top + y);
    pressButton(dpy(), Button1);
    releaseButton(dpy(), Button1);
  }

  // The picture after a while in which it should not have changed.
  Image afterAWhile() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return capture(dpy(), window_);
  }

  // Where scene point (x, y) lands in the first view of the pentagon, as the replay
  // shrinks it below its caption: part is FIXED_PART, or LARGE_PART in high contrast.
  void pentagonPoint(double x, double y, int& px, int& py, double part = FIXED_PART) {
    View view{2, 2, 4};
    view.squashScale = 1 - part;
    view.squashShift = -part;
    EXPECT_TRUE(view.pixelOf(x, y, px, py));
  }
  Rgb8 pentagonPixel(const Image& image, double x, double y) {
    int px = 0, py = 0;
    pentagonPoint(x, y, px, py);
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
  Image step = afterPresses(XK_space, 3, frame_);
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
  Image step = afterPresses(XK_Right, 3, after(XK_Home, frame_));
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
  Image pass = afterPresses(XK_space, 4, frame_);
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
  Image outline = afterPresses(XK_space, 3, frame_);
  const Image contrast = after(XK_k, outline);
  EXPECT_GT(blackPixels(contrast), 2 * blackPixels(outline)) << "the outline three times as wide";
  EXPECT_GT(count(caption(contrast)), count(caption(outline)) * 3 / 2) << "the larger font";
  expectBack(XK_k, outline, "k again");
  expectBack(XK_End, frame_, "End");
}

// Replay keys (Tab and the storm's clicks selecting vertices too) mixed with the view's
// keys, presses, drags and resizes; afterwards End, the toggles switched off, the first
// size and r give back the first picture.
TEST_F(Replay, SurvivesAStormOfReplayKeysAndTheMouse) {
  open(example("star.txt"));
  const KeySym keys[] = {XK_space, XK_BackSpace, XK_Left, XK_Right, XK_Home, XK_End,
                         XK_Tab,   XK_l,         XK_h,    XK_r,     XK_f};
  Storm storm(9, {3, 2, 2, 1, 5});
  int labels = 0, help = 0, replayKeys = 0;
  storm.run(dpy(), window_, 400, [&] {
    const int k = storm.pick(0, 10);
    labels += keys[k] == XK_l;
    help += keys[k] == XK_h;
    replayKeys += k < 7;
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

// The first ear test's verdict of every vertex, as Tab selects them one by one.
struct WhyCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
};

void PrintTo(const WhyCase& c, std::ostream* out) {
  *out << c.name;
}

class ReplayWhy : public Replay, public testing::WithParamInterface<WhyCase> {};

TEST_P(ReplayWhy, TabThroughTheOutlineStepSaysWhyForEveryVertex) {
  const WhyCase& c = GetParam();
  open(c.input);
  const std::map<std::string, char> glyphs = glyphTable(server_);
  Image outline = afterPresses(XK_space, 3, frame_);
  const std::vector<std::string> plain = captionText(outline, glyphs);
  ASSERT_GE(plain.size(), 2u);
  // n - 3 passes cut an ear each: n + 1 steps.
  EXPECT_EQ(plain.back(), "korak 3 od " + std::to_string(c.lines.size() + 1));
  Image shown = outline;
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    shown = after(XK_Tab, shown);
    std::vector<std::string> want = plain;
    want.insert(want.end() - 1, c.lines[i]);
    EXPECT_EQ(captionText(shown, glyphs), want) << "vertex " << i;
  }
  expectBack(XK_Tab, outline, "Tab past the last vertex selects none");
  key(XK_Tab);
  settled(outline);
  expectBack(XK_End, frame_, "End gives the default picture");
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, ReplayWhy,
    testing::Values(WhyCase{"pentagon",
                            example("pentagon.txt"),
                            // (2,1) lies in the triangle (0,4) (0,0) (4,0); its own angle
                            // opens over 180 degrees between (4,0) and (4,4).
                            {"teme 0 nije uho: spojnica 4-1 kod 1 ne ulazi u mnogokut (u trokutu "
                             "4-0-1 lezi teme 2)",
                             "teme 1 je uho: spojnica 0-2 je dijagonala",
                             "teme 2 nije uho: spojnica 1-3 kod 1 ne ulazi u mnogokut (kut kod "
                             "temena 2 veci je od 180 stupnjeva)",
                             "teme 3 je uho: spojnica 2-4 je dijagonala",
                             "teme 4 je uho: spojnica 3-0 je dijagonala"}},
                    WhyCase{"star",
                            example("star.txt"),
                            // Ordered (0,0) (6,0) (3,1) (6,6) (3,5) (0,6): (3,1) lies in the
                            // triangle (0,6) (0,0) (6,0); (3,1) and (3,5) are reflex.
                            {"teme 0 nije uho: spojnica 5-1 kod 1 ne ulazi u mnogokut (u trokutu "
                             "5-0-1 lezi teme 2)",
                             "teme 1 je uho: spojnica 0-2 je dijagonala",
                             "teme 2 nije uho: spojnica 1-3 kod 1 ne ulazi u mnogokut (kut kod "
                             "temena 2 veci je od 180 stupnjeva)",
                             "teme 3 je uho: spojnica 2-4 je dijagonala",
                             "teme 4 nije uho: spojnica 3-5 kod 3 ne ulazi u mnogokut (kut kod "
                             "temena 4 veci je od 180 stupnjeva)",
                             "teme 5 je uho: spojnica 4-0 je dijagonala"}},
                    // Ordered (0,6) (6,3) (7,3) (5,4) (2,9) (1,8): the candidate 5-1 runs through
                    // vertex 3, the end of the edge 2-3, which lies on the side (1,8)-(6,3)
                    // of vertex 0's triangle; (5,4) is reflex.
                    WhyCase{"hexagon with a crossing",
                            "6\n6 3\n7 3\n5 4\n2 9\n1 8\n0 6\n",
                            {"teme 0 nije uho: spojnica 5-1 sijece brid 2-3 (u trokutu 5-0-1 "
                             "lezi teme 3)",
                             "teme 1 je uho: spojnica 0-2 je dijagonala",
                             "teme 2 je uho: spojnica 1-3 je dijagonala",
                             "teme 3 nije uho: spojnica 2-4 kod 2 ne ulazi u mnogokut (kut kod "
                             "temena 3 veci je od 180 stupnjeva)",
                             "teme 4 je uho: spojnica 3-5 je dijagonala",
                             "teme 5 je uho: spojnica 4-0 je dijagonala"}}),
    [](const testing::TestParamInfo<WhyCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

TEST_F(Replay, AStillClickOnAVertexSelectsItAsTabDoes) {
  open(example("pentagon.txt"));
  // Outside the replay Tab and a click on a vertex, (2,1), change nothing.
  int px = 0, py = 0;
  ASSERT_TRUE((View{2, 2, 4}.pixelOf(2, 1, px, py)));
  click(px, py);
  key(XK_Tab);
  EXPECT_TRUE(afterAWhile() == frame_) << "Tab and a click on the picture";

  Image outline = afterPresses(XK_space, 3, frame_);
  click(20, HEIGHT - 20);
  EXPECT_TRUE(afterAWhile() == outline) << "a click far from every vertex selects none";
  Image tabbed = afterPresses(XK_Tab, 3, outline);  // vertex 2, at (2,1)
  for (int k = 0; k < 2; ++k) {
    key(XK_Tab);
  }
  expectBack(XK_Tab, outline, "Tab past the last vertex");
  // The same vertex by a click within a few pixels of it: the same picture, so the
  // click panned by nothing and changed no flag.
  pentagonPoint(2, 1, px, py);
  click(px + 4, py - 3);
  EXPECT_TRUE(waitUntil([&] { return capture(dpy(), window_) == tabbed; }, 20))
      << "a click on vertex 2 shows what Tab to it shows";
  expectBack(XK_End, frame_, "End gives the default picture");
}

// High contrast's larger caption squashes the picture further, and a click must be read
// through that squash: at the top of the picture the normal caption's would miss by
// some 29 pixels.
TEST_F(Replay, InHighContrastAClickSelectsTheVertexUnderIt) {
  open(example("pentagon.txt"));
  Image outline = afterPresses(XK_space, 3, after(XK_k, frame_));
  Image tabbed = afterPresses(XK_Tab, 4, outline);  // vertex 3, at (4,4), at the top of the picture
  key(XK_Tab);
  expectBack(XK_Tab, outline, "Tab past the last vertex");
  int px = 0, py = 0;
  pentagonPoint(4, 4, px, py, LARGE_PART);
  click(px - 3, py + 2);
  EXPECT_TRUE(waitUntil([&] { return capture(dpy(), window_) == tabbed; }, 20))
      << "a click on vertex 3 shows what Tab to it shows";
}

// ---- The prediction mode (z): guess the next ear ----

// The mode's caption as the window should show it, worked out in this process from the
// same input: the program's own wording, wrapped for the fixture's window.
class PredictionWindow : public Replay {
 protected:
  void openPolygon(const std::string& input) {
    runOn(input);
    record_ = triangulationRecord;
    open(input);
    glyphs_ = glyphTable(server_);
  }
  std::vector<std::string> want() const {
    return wrapCaption(predictionCaption(record_, state_), captionWidth(WIDTH),
                       fixedCaptionFont().width);
  }
  // A key pressed in the window and in the mode's state here alike.
  Image press(KeySym k, KeyAction action, const Image& before) {
    applyPredictionAction(action, record_, state_, replay_);
    return after(k, before);
  }
  void expectCaption(const Image& shown, const char* what) {
    EXPECT_EQ(captionText(shown, glyphs_), want()) << what;
  }

  TriangulationRecord record_;
  PredictionState state_;
  ReplayState replay_;
  std::map<std::string, char> glyphs_;
};

TEST_F(PredictionWindow, ThePentagonByTabEnterAndAClick) {
  openPolygon(example("pentagon.txt"));
  Image shown = press(XK_z, KeyAction::PREDICTION_START, frame_);
  const std::vector<std::string> question = captionText(shown, glyphs_);
  ASSERT_GE(question.size(), 1u);
  EXPECT_EQ(question[0], "koje teme ce biti odrezano sljedece? (Tab ili klik, Enter za odgovor)");
  expectCaption(shown, "the first question");
  // The marks hidden: no ear is filled, and the flags do not show as the replay's
  // outline step shows them.
  EXPECT_TRUE(isPale(pentagonPixel(shown, 2, 1.0 / 3)));
  shown = press(XK_Tab, KeyAction::REPLAY_EXPLAIN, shown);
  shown = press(XK_Tab, KeyAction::REPLAY_EXPLAIN, shown);
  expectCaption(shown, "vertex 1 chosen");
  shown = press(XK_Return, KeyAction::PREDICTION_ANSWER, shown);
  EXPECT_EQ(captionText(shown, glyphs_).at(0).rfind("tocno: teme 1 je uho", 0), 0u);
  expectCaption(shown, "the right answer");
  EXPECT_TRUE(isEarFill(pentagonPixel(shown, 2, 1.0 / 3))) << "the answer's ear shown";

  shown = press(XK_space, KeyAction::REPLAY_FORWARD, shown);
  expectCaption(shown, "the second question");
  // A click on (0,0), entry 0, answers at once.
  int px = 0, py = 0;
  pentagonPoint(0, 0, px, py);
  answerPrediction(0, record_, state_, replay_);
  click(px + 2, py - 2);
  shown = settled(shown);
  EXPECT_EQ(captionText(shown, glyphs_).at(0).rfind("netocno: ", 0), 0u);
  expectCaption(shown, "a wrong answer by a click");

  shown = press(XK_space, KeyAction::REPLAY_FORWARD, shown);
  EXPECT_EQ(captionText(shown, glyphs_).at(0), "rezultat: 1 od 2 tocno");
  expectCaption(shown, "the score");
  expectBack(XK_space, frame_, "Space after the score gives the default picture exactly");
}

TEST_F(PredictionWindow, CutBeforeEveryKindOfAnswerAndBack) {
  openPolygon(example("cut-before.txt"));
  Image shown = press(XK_z, KeyAction::PREDICTION_START, frame_);
  expectCaption(shown, "the first question");
  bool wrongEar = false, notEar = false;
  for (int k = 0; !state_.onScore(record_); ++k) {
    SCOPED_TRACE("pass " + std::to_string(k + 1));
    // Answer with an ear the search reaches later, then with a vertex that is no ear,
    // then rightly.
    const int right = rightAnswer(record_, k);
    ASSERT_GE(right, 0);
    const RecordTable table = tableBeforePass(record_, k);
    int answer = right;
    for (int i = table.count - 1; i >= 0; --i) {
      if (i != right && table.entries[i].ear == !wrongEar && !(wrongEar && notEar)) {
        answer = i;
      }
    }
    if (answer != right) {
      (table.entries[answer].ear ? wrongEar : notEar) = true;
    }
    for (int t = 0; t <= answer; ++t) {
      shown = press(XK_Tab, KeyAction::REPLAY_EXPLAIN, shown);
    }
    shown = press(XK_Return, KeyAction::PREDICTION_ANSWER, shown);
    expectCaption(shown, "the answer");
    shown = press(XK_space, KeyAction::REPLAY_FORWARD, shown);
    expectCaption(shown, "on");
  }
  EXPECT_TRUE(wrongEar && notEar) << "both kinds of wrong answer asked";
  // Backspace goes back one question and forgets its answer; End leaves.
  shown = press(XK_BackSpace, KeyAction::REPLAY_BACK, shown);
  expectCaption(shown, "back to the last question");
  EXPECT_EQ(captionText(shown, glyphs_).at(0),
            "koje teme ce biti odrezano sljedece? (Tab ili klik, Enter za odgovor)");
  expectBack(XK_End, frame_, "End gives the default picture exactly");
}

TEST_F(PredictionWindow, EscLeavesTheModeAndQStillQuits) {
  open(example("pentagon.txt"));
  const Image question = after(XK_z, frame_);
  expectBack(XK_Escape, frame_, "Esc in the mode gives the default picture");
  ASSERT_TRUE(program_->running()) << "Esc in the mode does not quit";
  after(XK_z, frame_);
  key(XK_q);
  EXPECT_EQ(program_->waitForExit(20), 0) << "q quits from the mode";
  (void)question;
}

// The words and the picture agree on every step: on cut-before.txt every vertex's line
// read back from the window, Tab by Tab; a neighbour of a pass's cut says both flags, no
// name joins a typed number and a table index, and the end is said.
TEST_F(Replay, EveryLineOfCutBeforeNamesItsEdgesInWordsAndTheEndIsSaid) {
  open(example("cut-before.txt"));
  const std::map<std::string, char> glyphs = glyphTable(server_);
  const auto joined = [&](const Image& image) {
    std::string text;
    for (const std::string& line : captionText(image, glyphs)) {
      text += (text.empty() ? "" : " ") + line;
    }
    return text;
  };
  Image step = after(XK_space, frame_);
  std::string renewed;
  // Steps 3 to 7 show ear flags; the eighth is the finished one.
  for (int s = 1; s < 7; ++s) {
    step = after(XK_space, step);
    SCOPED_TRACE("step " + std::to_string(s + 1));
    if (s < 2) {
      continue;
    }
    Image shown = step;
    for (int tab = 0; tab < 12; ++tab) {
      shown = after(XK_Tab, shown);
      const std::string text = joined(shown);
      if (!std::regex_search(text, std::regex(" teme [0-9]+ (je|nije) "))) {
        break;  // past the last vertex: none selected
      }
      EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]\\.-|-[0-9]+\\."))) << text;
      if (text.find(" bilo uho: ") != std::string::npos) {
        EXPECT_TRUE(std::regex_search(text, std::regex("bilo uho: .*; sada (je|nije) uho: ")))
            << text;
        renewed += text + "\n";
      }
    }
  }
  EXPECT_NE(renewed.find("teme 1 nije bilo uho: spojnica 0-2 sijece brid od odrezanog temena 1. "
                         "do temena 1; sada je uho: spojnica 0-3 je dijagonala"),
            std::string::npos)
      << renewed;
  step = after(XK_space, step);
  EXPECT_NE(joined(step).find("ostala su tri temena: triangulacija je gotova"), std::string::npos)
      << joined(step);
}

}  // namespace
