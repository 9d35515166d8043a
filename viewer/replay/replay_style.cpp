#include "viewer/replay/replay_style.h"

#include <algorithm>
#include <cmath>

#include "viewer/draw/labels.h"

Rgb earFill() {
  return {1, 0.65f, 0.2f};
}

// Hues a golden angle apart, so that neighbouring ears differ; pale enough that the
// black outline and the yellow diagonals stay clear on them.
Rgb earTint(int k) {
  const float hue = std::fmod(k * 0.618034f, 1.0f) * 6;
  const float f = hue - std::floor(hue);
  const float low = 0.72f, high = 0.97f;
  const float up = low + (high - low) * f, down = high - (high - low) * f;
  switch (static_cast<int>(hue) % 6) {
    case 0:
      return {high, up, low};
    case 1:
      return {down, high, low};
    case 2:
      return {low, high, up};
    case 3:
      return {low, down, high};
    case 4:
      return {up, low, high};
    default:
      return {high, low, down};
  }
}

Rgb markColour(VertexMark mark) {
  switch (mark) {
    case VertexMark::PIVOT:
      return {0.8f, 0, 0.8f};
    case VertexMark::EAR:
    case VertexMark::NEW_EAR:
      return {0, 0.6f, 0};
    case VertexMark::NOT_EAR:
    case VertexMark::NEW_NOT_EAR:
    case VertexMark::PASSED_OVER:  // only an entry that is no ear is passed over
      return {0.85f, 0, 0};
    case VertexMark::CUT:
      return {1, 0.5f, 0};
    case VertexMark::REMOVED:
      return {0.6f, 0.6f, 0.6f};
    case VertexMark::CHOSEN:
      return SELECTED_RING;
    case VertexMark::PLAIN:
      break;
  }
  return {0, 0, 0};
}

float markSize(VertexMark mark) {
  switch (mark) {
    case VertexMark::REMOVED:
      return 4;
    case VertexMark::PLAIN:
      return 6;
    case VertexMark::EAR:
    case VertexMark::NOT_EAR:
    case VertexMark::PASSED_OVER:
      return 8;
    case VertexMark::NEW_EAR:
    case VertexMark::NEW_NOT_EAR:
      return 10;
    case VertexMark::PIVOT:
    case VertexMark::CUT:
    case VertexMark::CHOSEN:
      break;
  }
  return 12;
}

Rgb passedOverRing() {
  return {0, 0.3f, 1};
}

bool markRinged(VertexMark mark) {
  return mark == VertexMark::NEW_EAR || mark == VertexMark::NEW_NOT_EAR;
}

float outerSize(VertexMark mark) {
  return markSize(mark) + (markRinged(mark) ? RING_EXTRA : 0);
}

int vertexLabelClearance(VertexMark mark) {
  return std::max(LABEL_OFFSET, static_cast<int>(outerSize(mark)) / 2 + 5);
}

float selectedRingSize(VertexMark mark) {
  return markSize(mark) + 2 * RING_EXTRA + SELECTED_RING_EXTRA;
}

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
