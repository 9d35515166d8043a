#pragma once

#include "viewer/input/mouse_state.h"

// The work of the window's mouse callbacks (mouse and motion), on the view's drag state
// (ViewState) and on what the mouse remembers. A drag changes the current matrix (the
// projection, once the window has been reshaped): left pans, middle turns about the
// viewing axis, right or left with middle zooms. Any release ends every drag. Each
// event that can change the view asks for a redisplay itself, as the window's mouse
// callbacks always have.

// A press or a release; true when this release ends a still left click.
bool mouseButton(MouseState& mouse, int button, int state, int x, int y);
void mouseMotion(MouseState& mouse, int x, int y);
