// What emscripten's GL emulation lacks and the viewer calls.
#include <GL/gl.h>

// No double-precision queries there. The matrices are single precision inside, as in
// Mesa, so reading them as floats and widening gives the same doubles as on the desktop.
extern "C" void glGetDoublev(GLenum name, GLdouble* values) {
  int count = 1;
  switch (name) {
    case GL_MODELVIEW_MATRIX:
    case GL_PROJECTION_MATRIX:
    case GL_TEXTURE_MATRIX:
      count = 16;
      break;
    case GL_VIEWPORT:
    case GL_COLOR_CLEAR_VALUE:
    case GL_CURRENT_COLOR:
      count = 4;
      break;
    case GL_DEPTH_RANGE:
      count = 2;
      break;
    default:
      break;
  }
  GLfloat floats[16];
  glGetFloatv(name, floats);
  for (int i = 0; i < count; ++i) {
    values[i] = floats[i];
  }
}
