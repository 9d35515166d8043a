#include "viewer/replay/step_look.h"

#include <algorithm>

#include "viewer/draw/labels.h"

SegmentLook segmentLook(SegmentRole role, bool highContrast) {
  SegmentLook look;
  if (role == SegmentRole::OUTLINE) {
    // As the picture draws a segment: black until coloured.
    colourValues(Segment().colour, look.colour);
    look.width = replayLineWidth(1, highContrast);
    return look;
  }
  // The diagonals cut before in dark gold, and the pass's new one wide and dark, so
  // that each stands out from the fills below.
  const bool fresh = role == SegmentRole::NEW_DIAGONAL;
  look.colour = fresh ? NEW_DIAGONAL_COLOUR : DIAGONAL_COLOUR;
  look.width = replayLineWidth(fresh ? NEW_DIAGONAL_WIDTH : DIAGONAL_WIDTH, highContrast);
  return look;
}

float outerSize(VertexMark mark) {
  return markSize(mark) + (markRinged(mark) ? RING_EXTRA : 0);
}

float selectedRingSize(VertexMark mark) {
  return markSize(mark) + 2 * RING_EXTRA + SELECTED_RING_EXTRA;
}

int vertexLabelClearance(VertexMark mark) {
  return std::max(LABEL_OFFSET, static_cast<int>(outerSize(mark)) / 2 + 5);
}
