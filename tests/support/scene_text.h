#pragma once

// Segments as text, so that a whole scene is one expectation and a failure shows all
// of it: a segment is its colour's initial (B black, Y yellow, O orange, any other
// colour its code) and its ends as %g prints them, "B 0,0 4,0"; nan, inf and -0 read as
// such.

#include <cstdio>
#include <string>
#include <vector>

#include "scene/scene.h"

inline std::string segmentText(const Segment& s) {
  const std::string colour = s.colour == BLACK    ? "B"
                             : s.colour == YELLOW ? "Y"
                             : s.colour == ORANGE ? "O"
                                                  : std::to_string(s.colour);
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%s %g,%g %g,%g", colour.c_str(), s.a.x, s.a.y, s.b.x,
                s.b.y);
  return buffer;
}

// The segments in their order, joined by "; ".
inline std::string segmentsText(const std::vector<Segment>& segments) {
  std::string text;
  for (const Segment& s : segments) {
    text += (text.empty() ? "" : "; ") + segmentText(s);
  }
  return text;
}

// The scene's segments, each followed by "; ", then "| " and its corners:
// "B 5,5 5,5; | 5,5 5,5".
inline std::string sceneText() {
  char corners[128];
  std::snprintf(corners, sizeof corners, "| %g,%g %g,%g", scene.minCorner.x, scene.minCorner.y,
                scene.maxCorner.x, scene.maxCorner.y);
  return segmentsText(scene.segments) + (scene.segments.empty() ? "" : "; ") + corners;
}
