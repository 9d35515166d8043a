// The page: emscripten ships GLUT as GL/glut.h only. Of freeglut's own calls the
// viewer uses glutLeaveMainLoop, which web/glut/glut_mends.js provides, and
// glutBitmapString, which web/glut/bitmap_text.cpp provides with the rest of the
// bitmap-font text: as HTML over the canvas.
#pragma once

#include <GL/glut.h>

#ifdef __cplusplus
extern "C" {
#endif

void glutLeaveMainLoop(void);
void glutBitmapString(void* font, const unsigned char* string);

#ifdef __cplusplus
}
#endif
