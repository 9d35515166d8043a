#pragma once

#include "viewer/draw/colours.h"
#include "viewer/replay/replay_steps.h"

// How the replay's picture draws what a step holds, computed once for the window and
// for the writers that need no GL.

// A step's segment: its colour, line width and the size of its end dots.
struct SegmentLook {
  Rgb colour;
  float width = 1;
  float endDot = 4;
};
SegmentLook segmentLook(SegmentRole role, bool highContrast);

// A vertex's dot with its black ring, if it has one.
float outerSize(VertexMark mark);

// The selected vertex's ring: wider than its dot with both the rings it may have.
float selectedRingSize(VertexMark mark);

// How far right of and above its vertex a label starts: clear of the dot and its rings.
int vertexLabelClearance(VertexMark mark);

constexpr Rgb CAPTION_TEXT_COLOUR = TEXT_COLOUR;
