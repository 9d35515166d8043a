// The floor for the window: the least freeglut program that opens the same window
// (size, place, title, display mode, clear colour) and redraws it continuously.
// With the argument "drawn" it also draws the largest scene's picture (a convex
// 100-gon, its 97 fan diagonals, every end as a 4-pixel dot) in the plainest way, four
// primitive batches a frame, under the same camera; otherwise the frame is empty. With
// "demand" it draws the same picture only when freeglut asks for it: at the start, on
// an exposure, and after a press, a release or a drag step (each asks for a frame, as
// an event-driven freeglut program does), sleeping in freeglut's loop in between.
#include <GL/freeglut.h>

#include <cmath>
#include <cstring>

namespace {

constexpr int N = 100;
float corner[N][2];
bool drawn = false;

void batch(GLenum mode, bool diagonals) {
  glBegin(mode);
  for (int k = 0; k < N; ++k) {
    if (!diagonals) {
      glVertex3f(corner[k][0], corner[k][1], 0);
      glVertex3f(corner[(k + 1) % N][0], corner[(k + 1) % N][1], 0);
    } else if (k >= 2 && k < N - 1) {
      glVertex3f(corner[0][0], corner[0][1], 0);
      glVertex3f(corner[k][0], corner[k][1], 0);
    }
  }
  glEnd();
}

void display() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (drawn) {
    glPointSize(4);
    glColor3f(0, 0, 0);
    batch(GL_LINES, false);
    batch(GL_POINTS, false);
    glColor3f(1, 1, 0);
    batch(GL_LINES, true);
    batch(GL_POINTS, true);
  }
  glutSwapBuffers();
}

void askForFrame(int, int) {
  glutPostRedisplay();
}

void askForFrameOnButton(int, int, int, int) {
  glutPostRedisplay();
}

void reshape(int w, int h) {
  glViewport(0, 0, w, h > 0 ? h : 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, static_cast<double>(w) / (h > 0 ? h : 1), 1, 10000);
}

}  // namespace

int main(int argc, char** argv) {
  const bool demand = argc > 1 && std::strcmp(argv[1], "demand") == 0;
  drawn = demand || (argc > 1 && std::strcmp(argv[1], "drawn") == 0);
  for (int k = 0; k < N; ++k) {
    corner[k][0] = static_cast<float>(1000 * std::cos(2 * M_PI * k / N));
    corner[k][1] = static_cast<float>(1000 * std::sin(2 * M_PI * k / N));
  }
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(1024, 700);
  glutInitWindowPosition(100, 50);
  glutCreateWindow("Geometrija - prikaz zadatka");
  glClearColor(0.9f, 0.9f, 0.8f, 0);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 0, -2000);
  glutDisplayFunc(display);
  if (demand) {
    glutMouseFunc(askForFrameOnButton);
    glutMotionFunc(askForFrame);
  } else {
    glutIdleFunc(display);
  }
  glutReshapeFunc(reshape);
  glutMainLoop();
  return 0;
}
