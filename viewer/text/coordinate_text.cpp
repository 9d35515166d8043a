/*
 * Formats into a 32-byte buffer, ample for a float's "%g".
 */
#include "viewer/text/coordinate_text.h"

#include <cstdio>

std::string coordinateText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
