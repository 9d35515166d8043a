/*
 * Adds up per-character pixel widths from one of two fixed tables, so that no font or GL context
 * is needed.
 */
#include "viewer/text/font_metrics.h"

namespace {

// Characters 32 .. 126.
const unsigned char SANS_12[95] = {4, 3, 5, 7, 7, 11, 9, 3,  4, 4,  5, 7,  4, 8,  3, 4, 7, 7,  7,
                                   7, 7, 7, 7, 7, 7,  7, 3,  3, 7,  7, 7,  7, 12, 9, 8, 9, 9,  8,
                                   8, 9, 9, 3, 7, 8,  7, 11, 9, 10, 8, 10, 8, 8,  7, 8, 9, 11, 9,
                                   9, 9, 3, 4, 3, 6,  7, 3,  7, 7,  7, 7,  7, 3,  7, 7, 3, 3,  6,
                                   3, 9, 7, 7, 7, 7,  4, 6,  3, 7,  7, 9,  6, 7,  6, 4, 3, 4,  7};
const unsigned char SANS_18[95] = {
    5,  6,  5,  10, 10, 16, 13, 4,  6,  6,  7,  10, 5,  11, 5,  5,  10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 5,  5,  10, 11, 10, 10, 18, 12, 13, 14, 13, 11, 11, 14, 13, 6,  10, 13, 10, 16, 13, 15,
    12, 15, 12, 13, 12, 13, 14, 18, 13, 14, 12, 5,  5,  5,  9,  10, 4,  9,  11, 10, 11, 10, 6,  11,
    10, 4,  4,  9,  4,  14, 10, 11, 11, 11, 6,  9,  6,  10, 10, 14, 10, 10, 9,  6,  4,  6,  10};

}  // namespace

int sansTextWidth(int size, const std::string& text) {
  // Nothing is scaled: a size below 18 gets the 12-pixel widths, and any other the 18-pixel ones.
  const unsigned char* widths = size >= 18 ? SANS_18 : SANS_12;
  int width = 0;
  for (char ch : text) {
    // Through unsigned char, bytes above 127 become 128 to 255 and fail the test below, which
    // keeps the index within 0 to 94. "A 7" at size 12 gives 9 + 4 + 7 = 20.
    const int c = static_cast<unsigned char>(ch);
    if (c >= 32 && c <= 126) {
      width += widths[c - 32];
    }
  }
  return width;
}
