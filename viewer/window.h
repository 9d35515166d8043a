#pragma once

// Opens the window, places the camera from the scene corners and runs the window
// system's event loop; it does not return. argc and argv go to glutInit only.
void startViewer(int argc, char** argv);

// Sets the viewport and the perspective for a w x h window. The projection stays the
// current matrix, so drags act on it, and a resize discards them.
void reshape(int w, int h);
