#pragma once

// Opens the window, places the camera from the scene corners and runs the window
// system's event loop; it does not return. argc and argv go to glutInit only.
void startViewer(int argc, char** argv);

// The first step of startViewer, for callers that drive the callbacks themselves:
// creates the window and its context (current afterwards).
void openWindow(int argc, char** argv);
