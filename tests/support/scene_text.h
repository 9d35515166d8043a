#pragma once

// Segments as text, so that a whole scene is one expectation and a failure shows all
// of it: a segment is its colour's initial (B black, Y yellow, O orange, any other
// colour its code) and its ends, "B 0,0 4,0". A coordinate is written as %g writes it
// where that reads back as the same float, and with all nine digits a float needs
// otherwise, so the text names every coordinate exactly; nan, inf and -0 read as such.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "scene/scene.h"

inline std::string coordinateText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  const float back = std::strtof(buffer, nullptr);
  if (!(back == value) && value == value) {  // NaN reads back as NaN, never equal
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  }
  return buffer;
}

inline std::string pointText(Point p) {
  return coordinateText(p.x) + "," + coordinateText(p.y);
}

inline std::string segmentText(const Segment& s) {
  const std::string colour = s.colour == BLACK    ? "B"
                             : s.colour == YELLOW ? "Y"
                             : s.colour == ORANGE ? "O"
                                                  : std::to_string(s.colour);
  return colour + " " + pointText(s.a) + " " + pointText(s.b);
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
  return segmentsText(scene.segments) + (scene.segments.empty() ? "" : "; ") + "| " +
         pointText(scene.minCorner) + " " + pointText(scene.maxCorner);
}
