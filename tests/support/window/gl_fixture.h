#pragma once

// What the viewer's tests in a real GL context share: one window and context on a
// private X server per test process, the matrices read back and built by hand, and what
// a frame leaves behind for the next frame or drag step. GoogleTest before any X
// header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <stdlib.h>

#include <array>
#include <cmath>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/window/x_session.h"
#include "viewer/callbacks_gl.h"
#include "viewer/camera/camera_gl.h"
#include "viewer/camera/view_state.h"
#include "viewer/frame_gl.h"
#include "viewer/viewer_state.h"
#include "viewer/window.h"

using Matrix = std::array<double, 16>;  // column-major, as GL keeps it

inline Matrix multiply(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      for (int k = 0; k < 4; ++k) {
        r[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
      }
    }
  }
  return r;
}

inline Matrix identity() {
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

inline Matrix translation(double x, double y, double z) {
  Matrix m = identity();
  m[12] = x, m[13] = y, m[14] = z;
  return m;
}

inline Matrix scaling(double f) {
  Matrix m = identity();
  m[0] = m[5] = m[10] = f;
  return m;
}

inline Matrix turn(double degrees) {
  const double a = degrees * M_PI / 180;
  Matrix m = identity();
  m[0] = std::cos(a), m[1] = std::sin(a), m[4] = -std::sin(a), m[5] = std::cos(a);
  return m;
}

inline Matrix perspective(double fovy, double aspect, double near, double far) {
  const double f = 1 / std::tan(fovy * M_PI / 360);
  Matrix m{};
  m[0] = f / aspect, m[5] = f, m[10] = (far + near) / (near - far), m[11] = -1;
  m[14] = 2 * far * near / (near - far);
  return m;
}

inline Matrix current(GLenum which) {
  Matrix m;
  glGetDoublev(which, m.data());
  return m;
}

inline void expectMatrix(const Matrix& got, const Matrix& want, double tolerance,
                         const char* what) {
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(got[i], want[i], tolerance * (1 + std::fabs(want[i]))) << what << " [" << i << "]";
  }
}

// One window and context per test process (GLUT initialises once); every test starts
// from the typical run's outline, the camera placed and the window reshaped.
class ViewerGl : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new XServer;
    if (server_->display() == nullptr) {
      return;
    }
    setenv("DISPLAY", server_->name().c_str(), 1);
    char name[] = "viewer_gl_tests";
    char* argv[] = {name, nullptr};
    openWindow(1, argv);
  }
  // No teardown: GLUT keeps its connection until the process exits, and the server,
  // a child of the test, ends with the process.

  void SetUp() override {
    ASSERT_NE(server_->display(), nullptr);
    resetState();
    resetViewerState();
    addSegment(Segment({0, 0}, {4, 0}), BLACK);
    addSegment(Segment({4, 4}, {0, 4}), BLACK);
    placeView();
    reshape(1024, 700);
    start_ = current(GL_PROJECTION_MATRIX);
  }

  // The projection a drag step should leave: op about the camera point (2, 2, 4).
  Matrix about(const Matrix& before, const Matrix& op) {
    return multiply(multiply(multiply(before, translation(2, 2, 4)), op), translation(-2, -2, -4));
  }

  inline static XServer* server_ = nullptr;
  Matrix start_;
};

// What a frame leaves behind that the next frame or drag step reads.
struct After {
  Matrix projection, modelView;
  GLint mode;
  GLfloat colour[4], pointSize, lineWidth, clearColour[4];
  GLboolean scissor, blend, pointSmooth, texture, alphaTest;
  GLint boundTexture;
};

inline After frameThenDragStep() {
  display();
  mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 300, 200);
  motion(340, 230);
  mouse(GLUT_LEFT_BUTTON, GLUT_UP, 340, 230);
  After a;
  a.projection = current(GL_PROJECTION_MATRIX);
  a.modelView = current(GL_MODELVIEW_MATRIX);
  glGetIntegerv(GL_MATRIX_MODE, &a.mode);
  glGetFloatv(GL_CURRENT_COLOR, a.colour);
  glGetFloatv(GL_POINT_SIZE, &a.pointSize);
  glGetFloatv(GL_LINE_WIDTH, &a.lineWidth);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, a.clearColour);
  a.scissor = glIsEnabled(GL_SCISSOR_TEST);
  a.blend = glIsEnabled(GL_BLEND);
  a.pointSmooth = glIsEnabled(GL_POINT_SMOOTH);
  a.texture = glIsEnabled(GL_TEXTURE_2D);
  a.alphaTest = glIsEnabled(GL_ALPHA_TEST);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &a.boundTexture);
  return a;
}

// Every part of what a frame leaves behind is exactly as it was.
inline void expectSameState(const After& got, const After& want) {
  expectMatrix(got.projection, want.projection, 0, "projection");
  expectMatrix(got.modelView, want.modelView, 0, "model-view");
  EXPECT_EQ(got.mode, want.mode);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got.colour[i], want.colour[i]) << "colour " << i;
    EXPECT_EQ(got.clearColour[i], want.clearColour[i]) << "clear colour " << i;
  }
  EXPECT_EQ(got.pointSize, want.pointSize);
  EXPECT_EQ(got.lineWidth, want.lineWidth);
  EXPECT_EQ(got.scissor, want.scissor);
  EXPECT_EQ(got.blend, want.blend);
  EXPECT_EQ(got.pointSmooth, want.pointSmooth);
  EXPECT_EQ(got.texture, want.texture);
  EXPECT_EQ(got.alphaTest, want.alphaTest);
  EXPECT_EQ(got.boundTexture, want.boundTexture);
}

// The window's back buffer as RGB bytes.
inline std::vector<unsigned char> backBuffer() {
  std::vector<unsigned char> pixels(1024 * 700 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, 1024, 700, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Every point a frame draws (GL_POINTS: the dots, their rings, a meeting point), read
// back through GL's feedback mode, in GL's window pixels (y upwards).
inline std::vector<std::array<double, 2>> pointsDrawn() {
  std::vector<GLfloat> buffer(1 << 18);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  display();
  const GLint size = glRenderMode(GL_RENDER);
  std::vector<std::array<double, 2>> points;
  for (GLint i = 0; i < size;) {
    const GLfloat token = buffer[i];
    if (token == GL_POINT_TOKEN) {
      points.push_back({buffer[i + 1], buffer[i + 2]});
      i += 3;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      i += 5;
    } else if (token == GL_POLYGON_TOKEN) {
      i += 2 + 2 * static_cast<GLint>(buffer[i + 1]);
    } else {
      i += 1;  // a pass-through or bitmap token and its value
    }
  }
  return points;
}
