#include "viewer/draw/overlay_style.h"

bool highContrastColour(ColourCode code, Rgb& rgb) {
  static const Rgb table[] = {
      {0.75f, 0, 0},          // RED
      {0, 0.45f, 0},          // GREEN
      {0, 0, 0.8f},           // BLUE
      {0.6f, 0.35f, 0},       // YELLOW: dark gold, still the diagonals' hue
      {0.75f, 0.3f, 0},       // ORANGE
      {0.6f, 0, 0.6f},        // MAGENTA
      {0, 0.4f, 0.5f},        // CYAN
      {0.4f, 0, 0.4f},        // PURPLE
      {0.35f, 0.35f, 0.35f},  // WHITE: grey, white would vanish on the background
      {0, 0, 0},              // BLACK
  };
  if (code < RED || code > BLACK) {
    return false;
  }
  rgb = table[code];
  return true;
}
