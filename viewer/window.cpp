#include "viewer/window.h"

#include <GL/freeglut.h>

#include "scene/scene.h"
#include "viewer/camera/clip_planes.h"
#include "viewer/camera/view_math.h"
#include "viewer/camera/view_state.h"
#include "viewer/draw/primitives_gl.h"
#include "viewer/input/keys_gl.h"
#include "viewer/input/mouse_gl.h"
#include "viewer/pacing/pacing_gl.h"

void reshape(int w, int h) {
  if (h == 0) {
    h = 1;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glViewport(0, 0, w, h);
  const ClipPlanes planes = clipPlanes(viewState.cameraDistance);
  gluPerspective(60, aspectRatio(w, h), planes.nearPlane, planes.farPlane);
}

void openWindow(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);  // 18: RGBA, double-buffered, depth
  glutInitWindowSize(1024, 700);
  glutInitWindowPosition(100, 50);
  glutCreateWindow("Geometrija - prikaz zadatka");
  glClearColor(0.9f, 0.9f, 0.8f, 0);
}

void placeView() {
  const Camera camera = placeCamera(scene.minCorner, scene.maxCorner);
  viewState.centreX = camera.centreX;
  viewState.centreY = camera.centreY;
  viewState.cameraDistance = camera.cameraDistance;

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const ClipPlanes planes = clipPlanes(camera.cameraDistance);
  gluPerspective(60, 1, planes.nearPlane, planes.farPlane);
  gluLookAt(camera.centreX, camera.centreY, camera.cameraDistance, camera.centreX, camera.centreY,
            0, 0, 1, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(-camera.centreX, -camera.centreY, -camera.cameraDistance);
}

void startViewer(int argc, char** argv) {
  useNoRasterThreads();
  openWindow(argc, argv);
  placeView();
  startFramePacing();

  glutDisplayFunc(display);
  glutIdleFunc(display);
  glutMouseFunc(mouse);
  glutMotionFunc(motion);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);
  glutSpecialFunc(specialKey);
  announceKeys();
  glutMainLoop();
}
