#pragma once

#include "viewer/draw/colours.h"

// The replay's look: how its steps mark what they show (the vertices' marks with their
// colours and dot sizes, the rings, the ears' fills, the rays, the segments by their
// role, the numbers, the labels' clearance, the selected vertex's verdict), for the
// frame list that GL and the figure's writers both draw.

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
  CHOSEN,       // chosen with Tab as the answer to the prediction mode's question
};

// What a segment of a step is: an edge of the outline, a diagonal cut on an earlier
// pass, or the one this pass cuts; each is drawn its own way.
enum class SegmentRole { OUTLINE, DIAGONAL, NEW_DIAGONAL };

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

// A vertex's dot with its black ring, if it has one.
float outerSize(VertexMark mark);

// How far right of and above its vertex a label starts: clear of the dot and its rings.
int vertexLabelClearance(VertexMark mark);

// The rays of the ordering step, and the numbers of the finished step's diagonals.
constexpr Rgb RAY_COLOUR{0.55f, 0.55f, 0.55f};
constexpr Rgb NUMBER_COLOUR{0.45f, 0.2f, 0};

// The diagonals cut before (dark gold, which reads on the pale tints where yellow
// fades), and a pass's new one, wide and dark over the orange ear.
constexpr Rgb DIAGONAL_COLOUR{0.6f, 0.35f, 0};
constexpr Rgb NEW_DIAGONAL_COLOUR{0.35f, 0.05f, 0.3f};
constexpr float DIAGONAL_WIDTH = 2;
constexpr float NEW_DIAGONAL_WIDTH = 3;
// High contrast draws every line of a step this much wider, rays and outline included.
constexpr float CONTRAST_EXTRA_WIDTH = 2;
// A step's line of the given width as it is drawn.
inline float replayLineWidth(float width, bool highContrast) {
  return highContrast ? width + CONTRAST_EXTRA_WIDTH : width;
}

// A step's segment: its colour, line width and the size of its end dots.
struct SegmentLook {
  Rgb colour;
  float width = 1;
  float endDot = 4;
};
SegmentLook segmentLook(SegmentRole role, bool highContrast);

// How the replay draws its answer to "why" for the selected vertex, and the shape that
// tells an ear from a non-ear besides the colour: a non-ear's dot is hollow, a square
// wall HOLLOW_WALL pixels wide around a hole in the background's colour.

inline bool markHollow(VertexMark mark) {
  return mark == VertexMark::NOT_EAR || mark == VertexMark::NEW_NOT_EAR ||
         mark == VertexMark::PASSED_OVER;
}
constexpr float HOLLOW_WALL = 2;
constexpr Rgb HOLE_COLOUR = BACKGROUND_COLOUR;

constexpr Rgb CANDIDATE_COLOUR{0.1f, 0.1f, 0.1f};  // the candidate A-B, dashed
constexpr float CANDIDATE_WIDTH = 3;
constexpr Rgb FAILED_COLOUR{0.85f, 0, 0};  // the failed cone's start, the blocking edge
constexpr float FAILED_WIDTH = 4;
constexpr Rgb CONE_SHADE{1, 0.75f, 0.75f};  // the inside angle at the failed cone
constexpr Rgb EAR_OUTLINE{0, 0.45f, 0};     // an ear's triangle
constexpr float EAR_OUTLINE_WIDTH = 2;
// The meeting point: a black square, red inside, wide enough to show around a vertex's
// dot where the candidate runs through that vertex.
constexpr float MEETING_SIZE = 14;
// The selected vertex's ring, SELECTED_RING_EXTRA pixels wider than its dot with both
// the rings it may have.
constexpr Rgb SELECTED_RING{0, 0.55f, 0.75f};
constexpr float SELECTED_RING_EXTRA = 6;
float selectedRingSize(VertexMark mark);
// The textbook's reason: a reflex inside angle at the vertex shaded, and the vertex
// inside the triangle A-I-B ringed, HELD_RING_SIZE pixels across.
constexpr Rgb REFLEX_SHADE{0.7f, 0.82f, 1};
constexpr Rgb HELD_RING{0.55f, 0, 0.65f};
constexpr float HELD_RING_SIZE = 24;
// A neighbour of a pass's cut shows the reason of the flag the pass read beside that of
// its new flag: the same marks, their colours FAINT_SHARE of the way from the
// background's.
constexpr float FAINT_SHARE = 0.5f;
inline Rgb faintColour(Rgb c, bool faint) {
  if (!faint) {
    return c;
  }
  const auto mix = [](float from, float to) { return from + FAINT_SHARE * (to - from); };
  return {mix(HOLE_COLOUR.r, c.r), mix(HOLE_COLOUR.g, c.g), mix(HOLE_COLOUR.b, c.b)};
}

// The caption's text, in the window's own text colour.
constexpr Rgb CAPTION_TEXT_COLOUR = TEXT_COLOUR;
