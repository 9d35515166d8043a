#pragma once

#include "scene/scene.h"
#include "viewer/camera/view_matrices.h"

// The camera in GL's matrices. The window's start and the keys place it through these
// same calls, so the first view, r and f agree on every step.

// Puts the camera on the scene's centre and sets up both matrices as the window opens:
// the projection for a square window, then the model-view.
void placeView();

// Sets the viewport and the perspective for a w x h window, with near and far planes
// that keep a scene at the camera distance in view. The projection stays the
// current matrix, so drags act on it, and a resize discards them.
void reshape(int w, int h);

// Back to the first view: the camera from the scene corners, both matrices as after
// start-up and the first reshape for the current window size, every drag ended.
void resetView();

// The camera on the polygon's own bounding box, filling most of the window; the
// projection as a reshape leaves it, every drag ended. Nothing happens for a scene
// with no segment.
void fitView();

// The same for the segments of another scene than the program's.
void fitViewTo(const Scene& shown);

// The matrices the picture is drawn with, as GL holds them (read in this order: the
// viewport, the model-view, the projection), the projection squashed below a strip of
// stripPixels at the window's top (squash.h; the replay's caption, 0 for none).
ViewMatrices shownMatrices(int stripPixels);

// The point of the picture's plane (z = 0) under window pixel (x, y), y downwards, as
// the mouse callbacks count pixels, through the view as it is drawn with that strip;
// false when the view shows no plane point there (the matrices cannot be inverted, or
// the ray runs along the plane).
bool planePointAt(int stripPixels, int x, int y, double& planeX, double& planeY);

// Where the plane point (planeX, planeY) lands in the window, in the same pixels; false
// when the matrices cannot map it.
bool windowPointOf(int stripPixels, double planeX, double planeY, double& x, double& y);
