// The browser build: emscripten ships GLUT as GL/glut.h only. Of freeglut's own calls
// the viewer uses glutLeaveMainLoop and glutBitmapString, which the page provides with
// the rest of the bitmap-font text (web/glut_mends.js): as HTML over the canvas.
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
