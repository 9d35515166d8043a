#pragma once

#include "viewer/input/key_bindings.h"

// GLUT keyboard callbacks: each looks the key up in the bindings and carries out its
// action.
void keyboard(unsigned char key, int x, int y);
void specialKey(int key, int x, int y);

void performAction(KeyAction action);

// On a terminal's standard error, one line naming the help and the quit key.
void announceKeys();
