#pragma once

#include "viewer/draw/colours.h"
#include "viewer/replay/replay_style.h"

// How the replay draws its answer to "why" for the selected vertex, and the shape that
// tells an ear from a non-ear besides the colour: a non-ear's dot is hollow, a square
// wall HOLLOW_WALL pixels wide around a hole in the background's colour.

inline bool markHollow(VertexMark mark) {
  return mark == VertexMark::NOT_EAR || mark == VertexMark::NEW_NOT_EAR ||
         mark == VertexMark::PASSED_OVER;
}
constexpr float HOLLOW_WALL = 2;
constexpr Rgb HOLE_COLOUR{0.9f, 0.9f, 0.8f};  // the background's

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
