#pragma once

#include <string>
#include <vector>

#include "geometry/primitives.h"
#include "scene/triangulation_record.h"
#include "viewer/view_math.h"

// What each step of the replay shows, computed from the triangulation record alone:
// the points with their marks and labels, the segments, the filled triangles and the
// caption. The steps are: the typed points, the ordering, the outline with the first
// ear flags, one step per pass of the ear search, and the finished triangulation.

enum class StepKind { TYPED_POINTS, ORDERING, OUTLINE, PASS, FINISHED };

enum class VertexMark {
  PLAIN,        // as typed, or placed by the ordering
  PIVOT,        // the vertex the ordering sorts around
  EAR,          // its ear flag is set
  NOT_EAR,      // its ear flag is clear
  PASSED_OVER,  // the search passed over it on this pass
  CUT,          // the ear cut on this pass
  NEW_EAR,      // a neighbour of the cut whose flag was taken anew: an ear now
  NEW_NOT_EAR,  // a neighbour of the cut whose flag was taken anew: no ear now
  REMOVED,      // cut on an earlier pass, no longer in the table
};

struct StepVertex {
  Point point;
  std::string label;  // "3." for the third typed point, else the table index; may be empty
  VertexMark mark = VertexMark::PLAIN;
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
  std::vector<Segment> rays;      // from the pivot to every other vertex
  std::vector<Segment> segments;  // outline BLACK, earlier diagonals YELLOW, new one ORANGE
  // The table's entries in table order, then the removed ones; none on the finished
  // step, whose vertices are the segments' ends as in the picture.
  std::vector<StepVertex> vertices;
  std::vector<StepNumber> numbers;  // the diagonals' numbers on the finished step
  std::vector<int> passedOver;      // the pass's entries, as it wrote them
  bool labelsByDefault = true;      // false when the step is too crowded for labels
};

constexpr int FIRST_PASS_STEP = 3;
constexpr int CROWDED_VERTICES = 30;  // more than this many leaves the labels off

// Steps 0 .. stepCount - 1: typed points, ordering, outline, the passes, finished.
int stepCount(const TriangulationRecord& record);

// Moving past either end stays at that end.
int stepForward(int step, int count);
int stepBack(int step);

// What step shows; a step outside 0 .. stepCount - 1 shows the nearest end.
ReplayStep replayStep(const TriangulationRecord& record, int step);

// The fill of the ear cut on a pass step, and the light tint of the k-th cut ear.
Rgb earFill();
Rgb earTint(int k);

// The colour and the dot size in pixels a vertex is drawn with for the given mark; a
// neighbour with a new flag also gets a black ring RING_EXTRA pixels wider, and every
// entry a pass passed over (a neighbour too) a ring in passedOverRing() around that.
Rgb markColour(VertexMark mark);
float markSize(VertexMark mark);
bool markRinged(VertexMark mark);
Rgb passedOverRing();
constexpr float RING_EXTRA = 4;

// The rays of the ordering step, and the numbers of the finished step's diagonals.
constexpr Rgb RAY_COLOUR{0.55f, 0.55f, 0.55f};
constexpr Rgb NUMBER_COLOUR{0.45f, 0.2f, 0};

// The caption's lines broken at spaces so that none is longer than width characters
// (a word longer than that stands alone).
std::vector<std::string> wrapCaption(const std::vector<std::string>& lines, int width);
