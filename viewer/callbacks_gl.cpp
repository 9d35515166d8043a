/*
 * Turns GLUT's key and mouse events into changes of viewerState and the camera. A key is looked up
 * in the bindings and its action goes to performKeyAction, which offers it to a chain of handlers
 * and then calls followPlay. Mouse events go through mouseButton and mouseMotion, which keep the
 * drag state; only a button event for which mouseButton returns true goes on to pick a vertex.
 */
#include "viewer/callbacks_gl.h"

#include <GL/freeglut.h>
#include <unistd.h>

#include <cstdio>

#include "scene/triangulation_record.h"
#include "viewer/camera/camera_gl.h"
#include "viewer/frame_gl.h"
#include "viewer/input/help_lines.h"
#include "viewer/input/key_bindings.h"
#include "viewer/input/mouse_gl.h"
#include "viewer/pacing/play_timing.h"
#include "viewer/play_gl.h"
#include "viewer/replay/prediction.h"
#include "viewer/replay/selection.h"
#include "viewer/replay/selection_gl.h"
#include "viewer/replay/step_contents.h"
#include "viewer/viewer_state.h"

static_assert(SPECIAL_KEY_F1 == GLUT_KEY_F1, "the bindings name special keys by GLUT's codes");
static_assert(SPECIAL_KEY_LEFT == GLUT_KEY_LEFT && SPECIAL_KEY_RIGHT == GLUT_KEY_RIGHT &&
                  SPECIAL_KEY_HOME == GLUT_KEY_HOME && SPECIAL_KEY_END == GLUT_KEY_END,
              "the bindings name special keys by GLUT's codes");

namespace {

// The window draws a frame after every input callback (viewer/window.cpp), so no action
// asks for one itself.
void performAction(KeyAction action) {
  ViewerState& state = viewerState;
  // The order matters: the first handler that returns true ends the chain, so an action the
  // prediction takes never reaches the replay, the selection or the toggles. The switch sees only
  // what all four declined.
  if (applyPredictionAction(action, triangulationRecord, state.prediction, state.replay) ||
      applyReplayAction(action, stepCount(triangulationRecord), state.replay) ||
      applySelectionAction(action, triangulationRecord, state.replay) ||
      applyToggle(action, state.overlays)) {
    return;
  }
  switch (action) {
    case KeyAction::PLAY_FASTER:
      state.playSpeed = fasterPlaySpeed(state.playSpeed);
      break;
    case KeyAction::PLAY_SLOWER:
      state.playSpeed = slowerPlaySpeed(state.playSpeed);
      break;
    case KeyAction::RESET_VIEW:
      resetView();
      break;
    case KeyAction::FIT_VIEW:
      fitView();
      break;
    case KeyAction::SAVE_PICTURE:
      // Only a flag is set here; no picture is written during the key callback.
      state.pictureRequested = true;
      break;
    case KeyAction::SAVE_SVG:
      state.svgRequested = true;
      break;
    case KeyAction::QUIT:
      // As closing the window: the event loop ends and freeglut exits with status 0.
      glutLeaveMainLoop();
      break;
    default:
      break;
  }
}

}  // namespace

void performKeyAction(KeyAction action) {
  // The action comes first, so followPlay works from the state it leaves. It runs even after an
  // action that changed nothing.
  performAction(action);
  followPlay();
}

void keyboard(unsigned char key, int, int) {
  performKeyAction(actionForCharacter(key, viewerState.prediction.active));
}

void startPrediction() {
  performKeyAction(KeyAction::PREDICTION_START);
}

void specialKey(int key, int, int) {
  performKeyAction(actionForSpecialKey(key));
}

void mouse(int button, int state, int x, int y) {
  // Every button event goes in here, presses and releases alike, before any test of the mode. The
  // parameter state is GLUT's button state, not the viewer's.
  if (!mouseButton(viewerState.mouse, button, state, x, y)) {
    return;
  }
  PredictionState& prediction = viewerState.prediction;
  if (!prediction.active) {
    selectReplayVertexAt(viewerState.replay, triangulationRecord, pictureStrip(viewerState), x, y);
    return;
  }
  // In the prediction mode a click on a vertex is the answer.
  ReplayState clicked = viewerState.replay;
  // The pick works on a copy, so looking for the answer leaves the replay's own selection alone.
  // With -1 in the copy, a vertex selected earlier cannot pass for the answer.
  clicked.selected = -1;
  if (selectReplayVertexAt(clicked, triangulationRecord, pictureStrip(viewerState), x, y)) {
    answerPrediction(clicked.selected, triangulationRecord, prediction, viewerState.replay);
  }
}

void motion(int x, int y) {
  mouseMotion(viewerState.mouse, x, y);
}

void announceKeys() {
  // With standard error sent to a file or a pipe, nothing is written.
  if (isatty(STDERR_FILENO)) {
    std::fprintf(stderr, "%s\n", WINDOW_HINT);
  }
}
