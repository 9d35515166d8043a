#pragma once

// Opens the window, places the camera from the scene corners and runs the window
// system's event loop; it does not return. argc and argv go to glutInit only.
void startViewer(int argc, char** argv);

// The steps of startViewer before the event loop, for callers that drive the callbacks
// themselves: openWindow creates the window and its context (current afterwards);
// placeView puts the camera on the scene's centre and sets up both matrices.
void openWindow(int argc, char** argv);
void placeView();

// Sets the viewport and the perspective for a w x h window, with near and far planes
// that keep a scene at the camera distance in view. The projection stays the
// current matrix, so drags act on it, and a resize discards them.
void reshape(int w, int h);
