// The browser build: emscripten ships GLUT as GL/glut.h only. The viewer uses nothing
// beyond it.
#pragma once

#include <GL/glut.h>
