#pragma once

// Opens the window, places the camera from the scene corners and runs the window
// system's event loop; it does not return. argc and argv go to glutInit only.
void startViewer(int argc, char** argv);

// The first step of startViewer, for callers that drive the callbacks themselves:
// creates the window and its context (current afterwards).
void openWindow(int argc, char** argv);

// The window's callbacks, as startViewer registers them; again after the event loop was
// left, they bring the window back to life.
void registerCallbacks();

// After the console phase ran again on a new polygon (the page): with keepView the view,
// the overlays and the replay stay as they are (a replay past the new last step shows
// that step); without it the view and the viewer state are what a fresh start gives,
// but for a picture asked for (p or s), which the next frame takes. The frame that follows shows
// the new record.
void showNewPolygon(bool keepView);
