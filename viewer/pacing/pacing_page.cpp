// The page's frame pacing: the idle call comes on the next animation frame after the
// picture may have changed, and only then (pageAskFrame, web/glut/glut_mends.js); the
// canvas keeps showing the last frame meanwhile. There is no X connection to watch and
// no software renderer to tune.
#include "viewer/pacing/pacing_gl.h"

#include <GL/freeglut.h>

#include "viewer/pacing/frame_timing.h"

// The next animation frame runs the idle call (the frame), once however often asked.
extern "C" void pageAskFrame();

namespace {

bool paced = false;
RedrawState redraw;
// The play's timer, on the browser's timeouts through GLUT's; a stale one is ignored.
bool timerSet = false;
int timerGeneration = 0;
void (*timerAction)() = nullptr;

void stepTimerFired(int generation) {
  if (generation != timerGeneration || !timerSet) {
    return;
  }
  timerSet = false;
  timerAction();
}

}  // namespace

void useNoRasterThreads() {}

void startFramePacing() {
  paced = true;
  redraw.markChanged();
  pageAskFrame();
}

void markPictureChanged() {
  redraw.markChanged();
  pageAskFrame();
}

bool frameDue() {
  if (!paced) {
    return true;
  }
  // The animation frames pace the page: no interval of its own.
  if (redraw.wait(0, 0) != 0) {
    return false;
  }
  redraw.frameBegins(0);
  return true;
}

void setStepTimer(int milliseconds, void (*onTime)()) {
  timerAction = onTime;
  timerSet = true;
  glutTimerFunc(static_cast<unsigned>(milliseconds), stepTimerFired, ++timerGeneration);
}

void clearStepTimer() {
  timerSet = false;
}

bool stepTimerSet() {
  return timerSet;
}
