#include "viewer/frame_gl.h"

#include <GL/freeglut.h>

#include "scene/scene.h"
#include "viewer/draw/high_contrast_gl.h"
#include "viewer/draw/primitives_gl.h"
#include "viewer/overlay_state.h"
#include "viewer/overlays_gl.h"
#include "viewer/pacing/pacing_gl.h"
#include "viewer/picture/save_gl.h"
#include "viewer/replay/replay_gl.h"
#include "viewer/replay/replay_state.h"

void display() {
  if (!frameDue()) {
    return;  // nothing to draw, or an event came first: a later call draws
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  if (replayState.active) {
    drawReplayScene();
  } else if (overlayState.highContrast) {
    drawSceneHighContrast();
  } else {
    for (const Circle& c : scene.circles) {
      drawCircle(c);
    }
    for (const Line& l : scene.lines) {
      drawLine(l);
    }
    for (const Segment& s : scene.segments) {
      drawSegment(s);
    }
    for (const Point& p : scene.points) {
      drawPoint(p);
    }
  }
  glPopMatrix();
  if (replayState.active) {
    drawReplayText();
  }
  drawOverlays();        // no GL call while every overlay is off
  savePendingPicture();  // the finished frame, before it is shown
  glFlush();
  glutSwapBuffers();
}
