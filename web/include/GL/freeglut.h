// The browser build: emscripten ships GLUT as GL/glut.h only. Of freeglut's own calls
// the viewer uses glutLeaveMainLoop, which the page provides (web/glut_mends.js); its
// bitmap-font text is drawn as HTML there instead (web/overlays_page.cpp).
#pragma once

#include <GL/glut.h>

#ifdef __cplusplus
extern "C" {
#endif

void glutLeaveMainLoop(void);

#ifdef __cplusplus
}
#endif
