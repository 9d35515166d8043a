#include "viewer/callbacks_gl.h"

#include <GL/freeglut.h>
#include <unistd.h>

#include <cstdio>

#include "scene/triangulation_record.h"
#include "viewer/camera/camera_gl.h"
#include "viewer/input/help_lines.h"
#include "viewer/overlay_state.h"
#include "viewer/picture/picture_request.h"
#include "viewer/replay/replay_state.h"
#include "viewer/replay/replay_steps.h"
#include "viewer/replay/selection.h"

static_assert(SPECIAL_KEY_F1 == GLUT_KEY_F1, "the bindings name special keys by GLUT's codes");
static_assert(SPECIAL_KEY_LEFT == GLUT_KEY_LEFT && SPECIAL_KEY_RIGHT == GLUT_KEY_RIGHT &&
                  SPECIAL_KEY_HOME == GLUT_KEY_HOME && SPECIAL_KEY_END == GLUT_KEY_END,
              "the bindings name special keys by GLUT's codes");

void performAction(KeyAction action) {
  if (applyReplayAction(action, stepCount(triangulationRecord), replayState) ||
      applySelectionAction(action, triangulationRecord, replayState) ||
      applyToggle(action, overlayState)) {
    glutPostRedisplay();
    return;
  }
  switch (action) {
    case KeyAction::RESET_VIEW:
      resetView();
      break;
    case KeyAction::FIT_VIEW:
      fitView();
      break;
    case KeyAction::SAVE_PICTURE:
      requestPicture();
      break;
    case KeyAction::QUIT:
      // As closing the window: the event loop ends and freeglut exits with status 0.
      glutLeaveMainLoop();
      return;
    default:
      return;
  }
  glutPostRedisplay();
}

void keyboard(unsigned char key, int, int) {
  performAction(actionForCharacter(key));
}

void specialKey(int key, int, int) {
  performAction(actionForSpecialKey(key));
}

void announceKeys() {
  if (isatty(STDERR_FILENO)) {
    std::fprintf(stderr, "%s\n", WINDOW_HINT);
  }
}
