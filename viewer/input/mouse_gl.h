#pragma once

// GLUT mouse callbacks. A drag changes the current matrix (the projection, once the
// window has been reshaped): left pans, middle turns about the viewing axis, right or
// left with middle zooms. Any release ends every drag.
void mouse(int button, int state, int x, int y);
void motion(int x, int y);
