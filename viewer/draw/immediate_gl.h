#pragma once

// glWindowPos2i is OpenGL 1.4, beyond what gl.h declares by itself.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif

#include <GL/freeglut.h>

#include "geometry/primitives.h"
#include "viewer/draw/colours.h"

// The few immediate-mode calls every drawing file of the viewer makes.

inline void colour(Rgb c) {
  glColor3f(c.r, c.g, c.b);
}

inline void vertex(Point p) {
  glVertex3f(p.x, p.y, p.z);
}

// A segment as the viewer draws one: the line, then its two ends as dots, in the
// colour, width and point size already set.
inline void lineWithEndDots(Point a, Point b) {
  glBegin(GL_LINES);
  vertex(a);
  vertex(b);
  glEnd();
  glBegin(GL_POINTS);
  vertex(a);
  vertex(b);
  glEnd();
}

// A dot of the given size in pixels and colour.
inline void dot(Point p, float size, Rgb c) {
  glPointSize(size);
  colour(c);
  glBegin(GL_POINTS);
  vertex(p);
  glEnd();
}

// Text from window pixel (x, y), y up; glWindowPos touches no matrix. The colour must
// be set before, since the position takes it.
inline void text(int x, int y, void* font, const char* s) {
  glWindowPos2i(x, y);
  glutBitmapString(font, reinterpret_cast<const unsigned char*>(s));
}

inline int textWidth(void* font, const char* s) {
  return glutBitmapLength(font, reinterpret_cast<const unsigned char*>(s));
}

// A filled rectangle by a scissored clear: no matrix and no vertex involved. The
// scissor test must be on; the clear colour is left as set.
inline void fillRect(int x, int y, int width, int height, Rgb c) {
  glScissor(x, y, width, height);
  glClearColor(c.r, c.g, c.b, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The labels' font, in the picture and in the replay.
inline void* const LABEL_FONT = GLUT_BITMAP_HELVETICA_12;
