#pragma once

#include <string>
#include <vector>

#include "tests/support/scene_text.h"
#include "viewer/replay/step_contents.h"

// A step's segments as the scene's are written: "B" the outline, "Y" a diagonal cut
// before, "O" this pass's.
inline std::string stepSegmentsText(const std::vector<StepSegment>& segments) {
  std::string text;
  for (const StepSegment& s : segments) {
    const char* role = s.role == SegmentRole::OUTLINE    ? "B"
                       : s.role == SegmentRole::DIAGONAL ? "Y"
                                                         : "O";
    text += (text.empty() ? "" : "; ") + std::string(role) + " " + pointText(s.a) + " " +
            pointText(s.b);
  }
  return text;
}
