#pragma once

#include "viewer/input/key_bindings.h"

// GLUT keyboard callbacks: each looks the key up in the bindings and carries out its
// action.
void keyboard(unsigned char key, int x, int y);
void specialKey(int key, int x, int y);

void performAction(KeyAction action);

// Back to the first view: the camera from the scene corners, both matrices as after
// start-up and the first reshape for the current window size, every drag ended.
void resetView();

// The camera on the polygon's own bounding box, filling most of the window; the
// projection as a reshape leaves it, every drag ended. Nothing happens for a scene
// with no segment.
void fitView();

// On a terminal's standard error, one line naming the help and the quit key.
void announceKeys();
