/*
 * Sets GL's projection and model-view matrices from a camera and maps between window pixels and
 * the plane z = 0. The camera also goes into viewState, whose cameraDistance reshape reads for its
 * clip planes, so a new camera has to be stored before the reshape that follows it. The mapping
 * functions read the matrices back from GL on each call, so they follow every change made there
 * and need a current context.
 */
#include "viewer/camera/camera_gl.h"

#include <GL/freeglut.h>

#include <algorithm>

#include "scene/scene.h"
#include "viewer/camera/clip_planes.h"
#include "viewer/camera/fit_view.h"
#include "viewer/camera/plane_point.h"
#include "viewer/camera/squash.h"
#include "viewer/camera/view_math.h"
#include "viewer/camera/view_state.h"

static_assert(sizeof(GLint) == sizeof(int) && sizeof(GLdouble) == sizeof(double),
              "ViewMatrices holds what GL reads into it");

namespace {

// The camera into the view state and the model-view matrix, which moves the scene so
// that the camera's point is at the eye.
void useCamera(const Camera& camera) {
  viewState.centreX = camera.centreX;
  viewState.centreY = camera.centreY;
  viewState.cameraDistance = camera.cameraDistance;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-camera.centreX, -camera.centreY, -camera.cameraDistance);
}

void reshapeToWindow() {
  reshape(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

}  // namespace

void reshape(int w, int h) {
  if (h == 0) {
    // The viewport then gets a height of 1, which the pixel mapping can still divide by.
    h = 1;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glViewport(0, 0, w, h);
  const ClipPlanes planes = clipPlanes(viewState.cameraDistance);
  gluPerspective(60, aspectRatio(w, h), planes.nearPlane, planes.farPlane);
}

void placeView() {
  const Camera camera = placeCamera(scene.minCorner, scene.maxCorner);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const ClipPlanes planes = clipPlanes(camera.cameraDistance);
  gluPerspective(60, 1, planes.nearPlane, planes.farPlane);
  // This multiplies the projection, the current matrix here. The next reshape loads a projection
  // without it, which leaves the camera to the model-view matrix alone.
  gluLookAt(camera.centreX, camera.centreY, camera.cameraDistance, camera.centreX, camera.centreY,
            0, 0, 1, 0);
  useCamera(camera);
}

void resetView() {
  // placeView has to come first: it stores the distance from which the reshape takes its near and
  // far planes.
  placeView();
  reshapeToWindow();
  viewState.endDrags();
}

void fitView() {
  fitViewTo(scene);
}

void fitViewTo(const Scene& shown) {
  const float aspect = aspectRatio(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
  Camera camera;
  // On failure the view stays as it was, and a drag under way goes on.
  if (!fitCamera(shown, aspect, camera)) {
    return;
  }
  // The reshape gives the projection for the new distance, so the mouse works from
  // here as from the first view.
  useCamera(camera);
  reshapeToWindow();
  viewState.endDrags();
}

ViewMatrices shownMatrices(int stripPixels) {
  ViewMatrices m;
  glGetIntegerv(GL_VIEWPORT, m.viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, m.modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, m.projection);
  if (stripPixels > 0) {  // else the projection exactly as it is
    GLdouble drawn[16];
    std::copy(m.projection, m.projection + 16, drawn);
    // Only the returned copy is squashed; GL's own projection keeps its values.
    squashProjection(squashBelow(stripPixels, m.viewport[3]), drawn, m.projection);
  }
  return m;
}

bool planePointAt(int stripPixels, int x, int y, double& planeX, double& planeY) {
  const ViewMatrices m = shownMatrices(stripPixels);
  // GL counts rows from the bottom, the mouse from the top: in a viewport 600 high, mouse row 0
  // becomes 599 and row 599 becomes 0.
  return planePointUnder(m.modelView, m.projection, m.viewport, x, m.viewport[3] - y - 1, planeX,
                         planeY);
}

bool windowPointOf(int stripPixels, double planeX, double planeY, double& x, double& y) {
  const ViewMatrices m = shownMatrices(stripPixels);
  double winZ;
  if (gluProject(planeX, planeY, 0, m.modelView, m.projection, m.viewport, &x, &y, &winZ) !=
      GL_TRUE) {
    return false;
  }
  // The same flip backwards, so a point found by planePointAt maps back to its mouse pixel, up to
  // rounding.
  y = m.viewport[3] - 1 - y;
  return true;
}
