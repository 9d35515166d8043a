// The page's frame pacing: the idle redraw already comes once per animation frame
// (web/glut/glut_mends.js), as often as the browser shows frames, so every frame asked
// for is drawn. There is no X connection to wait on and no software renderer to tune.
#include "viewer/pacing/pacing_gl.h"

void useNoRasterThreads() {}

void startFramePacing() {}

bool frameDue() {
  return true;
}
