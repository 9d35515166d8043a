// Prints how the caption's font draws each printable character, for the replay tests
// to read the caption back from the window's pixels: one line per character from ' '
// to '~', its CAPTION_DESCENT + CAPTION_ASCENT rows from the top down, each
// CAPTION_CHAR_WIDTH pixels as '#' (drawn) or '.'. Runs on the display in DISPLAY.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/freeglut.h>

#include <cstdio>
#include <vector>

#include "viewer/replay/caption_panel.h"

namespace {

constexpr int FIRST = ' ', LAST = '~';
constexpr int BASELINE = 10;
constexpr int WIDTH = (LAST - FIRST + 1) * CAPTION_CHAR_WIDTH, HEIGHT = 32;

void display() {
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 1, 1);
  for (int c = FIRST; c <= LAST; ++c) {
    glWindowPos2i((c - FIRST) * CAPTION_CHAR_WIDTH, BASELINE);
    glutBitmapCharacter(GLUT_BITMAP_9_BY_15, c);
  }
  glFinish();
  std::vector<unsigned char> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  for (int c = FIRST; c <= LAST; ++c) {
    for (int y = BASELINE + CAPTION_ASCENT - 1; y >= BASELINE - CAPTION_DESCENT; --y) {
      for (int x = 0; x < CAPTION_CHAR_WIDTH; ++x) {
        const std::size_t at =
            (static_cast<std::size_t>(y) * WIDTH + (c - FIRST) * CAPTION_CHAR_WIDTH + x) * 3;
        std::putchar(pixels[at] > 127 ? '#' : '.');
      }
    }
    std::putchar('\n');
  }
  std::fflush(stdout);
  glutLeaveMainLoop();
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(WIDTH, HEIGHT);
  glutCreateWindow("glyph table");
  glutDisplayFunc(display);
  glutMainLoop();
  return 0;
}
