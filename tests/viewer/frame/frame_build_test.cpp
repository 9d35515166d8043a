// The one walk of a frame: what each part holds, in what order, in which space, and
// which GL calls each item asks for, without GL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/examples.h"
#include "viewer/frame/frame_build.h"
#include "viewer/viewer_state.h"

namespace {

ViewMatrices firstView() {
  return firstViewMatrices(scene.minCorner, scene.maxCorner, 1024, 700);
}

Frame frameOf(ViewerState& state) {
  Frame frame;
  FrameView view = givenView(firstView());
  buildFrame(frame, state, view, windowlessFonts());
  return frame;
}

std::vector<FrameShape> shapes(const Frame& f, FramePart part) {
  std::vector<FrameShape> out;
  for (std::size_t i = f.partBegin(part); i < f.partEnd[static_cast<int>(part)]; ++i) {
    out.push_back(f.items[i].shape);
  }
  return out;
}

bool same(Rgb a, Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Every circle, line, segment and point in the scene's order, each in its code's colour;
// a code outside the table keeps the colour in force, in the item and in its calls.
TEST(FrameBuild, TheDefaultPictureIsTheScenesPrimitivesInOrderAndReadsNoMatrices) {
  resetState();
  Circle circle;
  circle.radius = 1;
  circle.colour = RED;
  scene.circles.push_back(circle);
  Line line;
  line.colour = 12;  // none: red stays
  scene.lines.push_back(line);
  addSegment(Segment({0, 0}, {1, 0}), YELLOW);
  Point p(2, 2);
  p.colour = -1;  // none: yellow stays
  scene.points.push_back(p);
  ViewerState state;
  Frame frame;
  FrameView view;  // no reader: the walk must not ask for the matrices
  buildFrame(frame, state, view, windowlessFonts());
  EXPECT_EQ(frame.look, PictureLook::PLAIN);
  EXPECT_FALSE(frame.overlays);
  ASSERT_EQ(shapes(frame, FramePart::PICTURE),
            (std::vector<FrameShape>{FrameShape::LINE_LOOP, FrameShape::LINES, FrameShape::SEGMENT,
                                     FrameShape::DOTS}));
  EXPECT_TRUE(shapes(frame, FramePart::REPLAY_TEXT).empty());
  EXPECT_TRUE(shapes(frame, FramePart::OVERLAYS).empty());
  struct Want {
    const char* what;
    Rgb colour;
    bool setsColour;
    std::size_t points;
  };
  const Want want[] = {{"circle", {1, 0, 0}, true, 100},
                       {"line without a colour", {1, 0, 0}, false, 2},
                       {"segment", {1, 1, 0}, true, 2},
                       {"point without a colour", {1, 1, 0}, false, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const FrameItem& item = frame.items[i];
    SCOPED_TRACE(want[i].what);
    EXPECT_EQ(item.space, FrameSpace::PLANE);
    EXPECT_TRUE(same(item.style.colour, want[i].colour));
    EXPECT_EQ(item.calls.setsColour, want[i].setsColour);
    EXPECT_EQ(item.count, want[i].points);
    EXPECT_FALSE(item.calls.setsWidth) << "the default picture leaves the line width alone";
  }
  EXPECT_EQ(frame.items[2].style.endDot, 4);
  EXPECT_TRUE(frame.items[3].calls.colourFirst) << "a point sets its colour before its size";
}

TEST(FrameBuild, EachLookPutsItsItemsInItsPartAndSpace) {
  struct Case {
    const char* what;
    void (*set)(ViewerState&);
    PictureLook look;
    FrameSpace pictureSpace;
    bool replayText, overlays;
    std::vector<FrameShape> overlayShapes;
  };
  const Case cases[] = {
      {"high contrast",
       [](ViewerState& s) { s.overlays.highContrast = true; },
       PictureLook::HIGH_CONTRAST,
       FrameSpace::PLANE,
       false,
       false,
       {}},
      {"labels",
       [](ViewerState& s) { s.overlays.labels = true; },
       PictureLook::PLAIN,
       FrameSpace::PLANE,
       false,
       true,
       {FrameShape::LABELS}},
      {"a replay step",
       [](ViewerState& s) {
         s.replay.active = true;
         s.replay.step = 3;
       },
       PictureLook::REPLAY,
       FrameSpace::STRIP,
       true,
       false,
       {}},
      {"the help panel in the replay",
       [](ViewerState& s) {
         s.replay.active = true;
         s.overlays.help = true;
       },
       PictureLook::REPLAY,
       FrameSpace::STRIP,
       true,
       true,
       {}},
  };
  runOn(PENTAGON_INPUT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewerState state;
    c.set(state);
    const Frame frame = frameOf(state);
    EXPECT_EQ(frame.look, c.look);
    EXPECT_EQ(!shapes(frame, FramePart::REPLAY_TEXT).empty(), c.replayText);
    EXPECT_EQ(frame.overlays, c.overlays);
    EXPECT_EQ(frame.strip > 0, c.look == PictureLook::REPLAY);
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
      const FrameItem& item = frame.items[i];
      const bool picture = i < frame.partEnd[0];
      if (item.shape == FrameShape::RECT || item.shape == FrameShape::TEXT ||
          item.shape == FrameShape::LABELS) {
        EXPECT_EQ(item.space, FrameSpace::WINDOW) << i;
      } else {
        EXPECT_TRUE(picture) << i << ": only the picture draws in the plane";
        EXPECT_EQ(item.space, c.pictureSpace) << i;
      }
    }
    if (!c.overlayShapes.empty()) {
      EXPECT_EQ(shapes(frame, FramePart::OVERLAYS), c.overlayShapes);
    }
  }
}

// The help panel: its border, its face, then the title and each line's keys and meaning,
// each text in its own colour; below the caption in the replay.
TEST(FrameBuild, TheHelpPanelIsTwoRectanglesThenItsTextsBelowTheCaption) {
  runOn(PENTAGON_INPUT);
  int tops[2];
  for (bool replay : {false, true}) {
    ViewerState state;
    state.overlays.help = true;
    state.replay.active = replay;
    const Frame frame = frameOf(state);
    const std::vector<FrameShape> help = shapes(frame, FramePart::OVERLAYS);
    ASSERT_GT(help.size(), 5u);
    EXPECT_EQ(help[0], FrameShape::RECT);
    EXPECT_EQ(help[1], FrameShape::RECT);
    for (std::size_t i = 2; i < help.size(); ++i) {
      EXPECT_EQ(help[i], FrameShape::TEXT) << i;
      EXPECT_TRUE(frame.items[frame.partBegin(FramePart::OVERLAYS) + i].calls.setsColour) << i;
    }
    const FrameItem& face = frame.items[frame.partBegin(FramePart::OVERLAYS) + 1];
    tops[replay] = static_cast<int>(frame.pointsOf(face)[0].y + frame.pointsOf(face)[1].y);
  }
  EXPECT_LT(tops[1], tops[0]) << "the panel moves down below the replay's caption";
}

// The caption's lines in one colour, set once; the step's vertices last in the picture,
// over the caption's panel.
TEST(FrameBuild, TheReplaysCaptionSetsItsColourOnceAndItsPanelLiesUnderTheVertices) {
  runOn(example("pentagon.txt"));
  ViewerState state;
  state.replay.active = true;
  state.replay.step = 3;
  const Frame frame = frameOf(state);
  std::size_t texts = 0, lastRect = 0, firstDotAfterRect = 0;
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    const FrameItem& item = frame.items[i];
    if (item.shape == FrameShape::TEXT) {
      EXPECT_EQ(item.calls.setsColour, texts == 0) << i;
      ++texts;
    }
    if (item.shape == FrameShape::RECT && i < frame.partEnd[0]) {
      lastRect = i;
    }
    if (item.shape == FrameShape::DOTS && lastRect > 0 && firstDotAfterRect == 0) {
      firstDotAfterRect = i;
    }
  }
  EXPECT_GT(texts, 0u);
  ASSERT_GT(lastRect, 0u);
  EXPECT_EQ(firstDotAfterRect, lastRect + 1);
  for (std::size_t i = 0; i < lastRect - 1; ++i) {
    EXPECT_NE(frame.items[i].shape, FrameShape::DOTS) << i << ": a dot under the panel";
  }
}

// The cut triangles' batch colours each triangle and nothing else, even with none cut
// yet: a colour of its own would be a GL call the picture never made.
TEST(FrameBuild, TheTrianglesBatchSetsNoColourOfItsOwnEvenWhenEmpty) {
  runOn(example("pentagon.txt"));
  for (int step : {0, 3, 7}) {
    ViewerState state;
    state.replay.active = true;
    state.replay.step = step;
    const Frame frame = frameOf(state);
    ASSERT_FALSE(frame.items.empty());
    const FrameItem& batch = frame.items[0];
    EXPECT_EQ(batch.shape, FrameShape::TRIANGLES) << step;
    EXPECT_TRUE(batch.perGroup) << step;
  }
}

}  // namespace
