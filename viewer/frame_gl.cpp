#include "viewer/frame_gl.h"

#include <GL/freeglut.h>

#include "viewer/frame/draw_frame_gl.h"
#include "viewer/pacing/pacing_gl.h"
#include "viewer/picture/save_gl.h"
#include "viewer/replay/caption_font_gl.h"
#include "viewer/svg_save_gl.h"

void display() {
  if (!frameDue()) {
    return;  // nothing to draw, or an event came first: a later call draws
  }
  ViewerState& state = viewerState;
  // Kept between frames, so that a frame reuses the room the last one took.
  static Frame frame;
  FrameView view = windowView();
  buildFrame(frame, state, view, windowFonts());
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawFrame(frame);
  if (state.pictureRequested) {
    state.pictureRequested = false;
    savePicture();  // the finished frame, before it is shown
  }
  if (state.svgRequested) {
    state.svgRequested = false;
    saveSvg(frame);  // the frame just drawn, as vectors
  }
  glFlush();
  glutSwapBuffers();
}

int pictureStrip(ViewerState& state) {
  return state.replay.active ? replayStrip(replayView(state)) : 0;
}
