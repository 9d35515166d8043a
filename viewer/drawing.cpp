/*
 * Draws one frame of the window, from the pacing check to the buffer swap. The scene comes from
 * one of three sources: the replay, the high-contrast drawing, or the scene's own lists sent
 * through the draw functions here. Text and overlays follow on top, and the picture is saved last.
 */
#include "viewer/drawing.h"

#include "scene/scene.h"
#include "viewer/frame_pacing.h"
#include "viewer/gl_helpers.h"
#include "viewer/high_contrast.h"
#include "viewer/overlay_state.h"
#include "viewer/overlays.h"
#include "viewer/replay_drawing.h"
#include "viewer/replay_state.h"
#include "viewer/screenshot.h"
#include "viewer/view_math.h"

void setColour(ColourCode code) {
  Rgb rgb;
  if (colourValues(code, rgb)) {
    glColor3f(rgb.r, rgb.g, rgb.b);
  }
}

void drawSegment(Segment s) {
  glPointSize(4);
  setColour(s.colour);
  lineWithEndDots(s.a, s.b);
}

void drawLine(Line l) {
  setColour(l.colour);
  const LineEnds ends = lineEnds(l);
  glBegin(GL_LINES);
  vertex(ends.a);
  vertex(ends.b);
  glEnd();
}

void drawCircle(Circle c) {
  setColour(c.colour);
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < CIRCLE_STEPS; ++i) {
    vertex(circlePosition(c, i));
  }
  glEnd();
}

void drawPoint(Point p) {
  setColour(p.colour);
  glPointSize(4);
  glBegin(GL_POINTS);
  vertex(p);
  glEnd();
}

void display() {
  // Leaving before the clear keeps an early call from wiping the frame or swapping buffers.
  if (!frameDue()) {
    return;  // an event came first; the next call draws its frame
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  // The replay is tested first, so high contrast does not choose the scene while a replay is
  // active.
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
  // Popped before the text and overlays, which then work with the matrix that was current before
  // the scene.
  glPopMatrix();
  if (replayState.active) {
    drawReplayText();
  }
  drawOverlays();        // no GL call while every overlay is off
  savePendingPicture();  // the finished frame, before it is shown
  glFlush();
  glutSwapBuffers();
}
