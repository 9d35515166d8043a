// freeglut's bitmap-font text for the page, where emscripten's GLUT has none: the
// viewer's own text calls (the labels, the help panel, the replay's captions) place
// their strings at window positions as on the desktop, and the page shows each as HTML
// text over the canvas, in the colour glWindowPos took, until a frame draws other text.
#include <GL/freeglut.h>
#include <emscripten.h>

extern "C" {

// The fonts are the addresses of these, as in freeglut.
void* glutStrokeRoman;
void* glutStrokeMonoRoman;
void* glutBitmap9By15;
void* glutBitmap8By13;
void* glutBitmapTimesRoman10;
void* glutBitmapTimesRoman24;
void* glutBitmapHelvetica10;
void* glutBitmapHelvetica12;
void* glutBitmapHelvetica18;
}

// The raster position in window pixels from the lower left, and the current colour
// with it, as glWindowPos sets them.
EM_JS(void, pageRasterPosition, (int x, int y),
      { Module['rasterPosition'](x, y, Array.from(GLImmediate.clientColor)); });

// Shows text at the raster position and moves it on; returns the text's width.
EM_JS(int, pageText, (int font, const char* text),
      { return Module['bitmapText'](font, UTF8ToString(text)); });

EM_JS(int, pageTextWidth, (int font, const char* text),
      { return Module['bitmapTextWidth'](font, UTF8ToString(text)); });

namespace {

// freeglut's numbers for its fonts: 2 and 3 the fixed 9 x 15 and 8 x 13, 4 and 5 Times
// at 10 and 24 pixels, 6 to 8 Helvetica at 10, 12 and 18.
int fontNumber(void* font) {
  void* const fonts[] = {GLUT_BITMAP_9_BY_15,        GLUT_BITMAP_8_BY_13,
                         GLUT_BITMAP_TIMES_ROMAN_10, GLUT_BITMAP_TIMES_ROMAN_24,
                         GLUT_BITMAP_HELVETICA_10,   GLUT_BITMAP_HELVETICA_12,
                         GLUT_BITMAP_HELVETICA_18};
  for (int i = 0; i < 7; ++i) {
    if (font == fonts[i]) {
      return i + 2;
    }
  }
  return 7;
}

const char* text(const unsigned char* s) {
  return reinterpret_cast<const char*>(s);
}

}  // namespace

extern "C" {

void glWindowPos2i(GLint x, GLint y) {
  pageRasterPosition(x, y);
}

void glutBitmapString(void* font, const unsigned char* string) {
  pageText(fontNumber(font), text(string));
}

void glutBitmapCharacter(void* font, int character) {
  const char s[2] = {static_cast<char>(character), '\0'};
  pageText(fontNumber(font), s);
}

int glutBitmapLength(void* font, const unsigned char* string) {
  return pageTextWidth(fontNumber(font), text(string));
}

int glutBitmapWidth(void* font, int character) {
  const char s[2] = {static_cast<char>(character), '\0'};
  return pageTextWidth(fontNumber(font), s);
}
}
