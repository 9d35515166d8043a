#pragma once

#include <string>
#include <vector>

#include "geometry/primitives.h"
#include "scene/triangulation_record.h"
#include "viewer/draw/colours.h"
#include "viewer/replay/replay_style.h"

// What each step of the replay shows, computed from the triangulation record alone:
// the points with their marks and labels, the segments, the filled triangles and the
// caption. The steps are: the typed points, the ordering, the outline with the first
// ear flags, one step per pass of the ear search, and the finished triangulation.

enum class StepKind { TYPED_POINTS, ORDERING, OUTLINE, PASS, FINISHED };

struct StepVertex {
  Point point;
  std::string label;  // "3." for the third typed point, else the table index; may be empty
  VertexMark mark = VertexMark::PLAIN;
};

struct StepSegment {
  Point a, b;
  SegmentRole role = SegmentRole::OUTLINE;
};

struct StepTriangle {
  Point a, b, c;
  Rgb fill;
};

struct StepNumber {  // a number written at a point of the picture
  Point at;
  std::string text;
};

struct ReplayStep {
  StepKind kind = StepKind::TYPED_POINTS;
  int pass = 0;                      // 1, 2, ... on a pass step
  std::vector<std::string> caption;  // one string a line, unwrapped
  std::vector<StepTriangle> triangles;
  std::vector<Segment> rays;          // from the pivot to every other vertex
  std::vector<StepSegment> segments;  // the outline, then the diagonals in the order cut
  // The table's entries in table order, then the removed ones; none on the finished
  // step, whose vertices are the segments' ends as in the picture.
  std::vector<StepVertex> vertices;
  std::vector<StepNumber> numbers;  // the diagonals' numbers on the finished step
  std::vector<int> passedOver;      // the pass's entries, as it wrote them
  bool labelsByDefault = true;      // false when the step is too crowded for labels and numbers
};

constexpr int FIRST_PASS_STEP = 3;
constexpr int CROWDED_VERTICES = 30;  // more than this many leaves the labels off
// The caption's line while they are off; its number is CROWDED_VERTICES.
constexpr const char* LABELS_OFF_LINE =
    "oznake su skrivene jer temena ima vise od 30: tipka l ih pokazuje";

// Steps 0 .. stepCount - 1: typed points, ordering, outline, the passes, finished.
int stepCount(const TriangulationRecord& record);

// Table entries as the caption and the step table list them: "0 3 4".
std::string entryList(const std::vector<int>& entries);

// Moving past either end stays at that end.
int stepForward(int step, int count);
int stepBack(int step);

// The caption as the window shows it: on a step that leaves its labels off, while l has
// not switched them on, a line before the step count says that l shows them.
std::vector<std::string> shownCaption(const ReplayStep& step, bool labelsOn);

// What step shows; a step outside 0 .. stepCount - 1 shows the nearest end.
ReplayStep replayStep(const TriangulationRecord& record, int step);
