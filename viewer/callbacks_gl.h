#pragma once

#include "viewer/input/key_bindings.h"

// The window's input callbacks, on the one viewer state (viewer_state.h) and the
// camera's. Each key is looked up in the bindings and its action carried out; the mouse
// pans, turns and zooms (input/mouse_gl.h), and in the replay a still left click
// selects the vertex under it (in the prediction mode: answers with it).
void keyboard(unsigned char key, int x, int y);
void specialKey(int key, int x, int y);
void mouse(int button, int state, int x, int y);
void motion(int x, int y);

// A key's action, as its key gives it (the page's step controls call it too).
void performKeyAction(KeyAction action);

// On a terminal's standard error, one line naming the help and the quit key.
void announceKeys();

// The prediction mode's first question, as z starts it (the page's button).
void startPrediction();
