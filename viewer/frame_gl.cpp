#include "viewer/frame_gl.h"

#include <GL/freeglut.h>

#include "scene/scene.h"
#include "viewer/draw/high_contrast_gl.h"
#include "viewer/draw/primitives_gl.h"
#include "viewer/overlays_gl.h"
#include "viewer/pacing/pacing_gl.h"
#include "viewer/picture/save_gl.h"
#include "viewer/replay/caption_font_gl.h"
#include "viewer/replay/replay_gl.h"
#include "viewer/svg_save_gl.h"

void display() {
  if (!frameDue()) {
    return;  // nothing to draw, or an event came first: a later call draws
  }
  ViewerState& state = viewerState;
  const ReplayView replay = replayView(state);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  if (state.replay.active) {
    drawReplayScene(replay);
  } else if (state.overlays.highContrast) {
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
  if (state.replay.active) {
    drawReplayText(replay);
  }
  drawOverlays(state);  // no GL call while every overlay is off
  if (state.pictureRequested) {
    state.pictureRequested = false;
    savePicture();  // the finished frame, before it is shown
  }
  if (state.svgRequested) {
    state.svgRequested = false;
    saveSvg(state);  // the same frame, from what it was drawn from
  }
  glFlush();
  glutSwapBuffers();
}

int pictureStrip(ViewerState& state) {
  return state.replay.active ? replayStrip(replayView(state)) : 0;
}
