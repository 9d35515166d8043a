#include "viewer/input/mouse_gl.h"

#include <GL/freeglut.h>

#include "viewer/camera/view_math.h"
#include "viewer/camera/view_state.h"

namespace {

struct Viewport {
  GLint box[4];  // x, y, width, height, as GL reports them
};

Viewport currentViewport() {
  Viewport v;
  glGetIntegerv(GL_VIEWPORT, v.box);
  return v;
}

// The scene position on the near plane under window pixel (x, y), through the matrices
// as they are now. When the matrices cannot be inverted the last position obtained
// stands in.
UnprojectedPoint unproject(int x, int y, const Viewport& viewport, UnprojectedPoint& last) {
  GLdouble modelView[16], projection[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  const double winY = viewport.box[3] - y - 1;
  UnprojectedPoint p;
  if (gluUnProject(x, winY, 0, modelView, projection, viewport.box, &p.x, &p.y, &p.z) == GL_TRUE) {
    last = p;
  }
  return last;
}

// Applies op about the camera's point, as the view's pivot.
template <typename Op>
void aboutCamera(Op op) {
  const ViewState& v = viewState;
  glTranslatef(v.centreX, v.centreY, v.cameraDistance);
  op();
  glTranslatef(-v.centreX, -v.centreY, -v.cameraDistance);
}

}  // namespace

bool mouseButton(MouseState& mouse, int button, int state, int x, int y) {
  if (state == GLUT_UP) {
    const bool still = mouse.stillClick.release(button == GLUT_LEFT_BUTTON, x, y);
    viewState.endDrags();
    glutPostRedisplay();
    return still;
  }
  if (state != GLUT_DOWN) {
    return false;
  }
  mouse.stillClick.press(
      button == GLUT_LEFT_BUTTON && !viewState.middleDown && !viewState.rightDown, x, y);
  viewState.lastX = x;
  viewState.lastY = y;
  const UnprojectedPoint p = unproject(x, y, currentViewport(), mouse.lastUnprojected);
  viewState.pressPoint =
      Point(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
  if (button == GLUT_LEFT_BUTTON) {
    viewState.leftDown = true;
  } else if (button == GLUT_MIDDLE_BUTTON) {
    viewState.middleDown = true;
  } else if (button == GLUT_RIGHT_BUTTON) {
    viewState.rightDown = true;
  }
  glutPostRedisplay();
  return false;
}

void mouseMotion(MouseState& mouse, int x, int y) {
  mouse.stillClick.motion(x, y);
  const int dx = x - viewState.lastX;
  const int dy = y - viewState.lastY;
  if (dx == 0 && dy == 0) {
    return;
  }
  const Viewport viewport = currentViewport();
  const UnprojectedPoint p = unproject(x, y, viewport, mouse.lastUnprojected);
  const Point& press = viewState.pressPoint;
  switch (chooseAction(viewState.leftDown, viewState.middleDown, viewState.rightDown)) {
    case DragAction::NONE:
      return;
    case DragAction::ZOOM: {
      const float f = zoomFactor(dy);
      aboutCamera([f] { glScalef(f, f, f); });
      break;
    }
    case DragAction::PAN:
      // Unprojected through matrices that already carry this drag's earlier steps, so
      // the press point comes back under the cursor after every step.
      glTranslatef(static_cast<float>(p.x - press.x), static_cast<float>(p.y - press.y),
                   static_cast<float>(p.z - press.z));
      break;
    case DragAction::ROTATE: {
      const float angle = rotationAngle(dx, dy, viewport.box[2]);
      aboutCamera([angle] { glRotatef(angle, 0, 0, 1); });
      break;
    }
  }
  viewState.lastX = x;
  viewState.lastY = y;
  glutPostRedisplay();
}
