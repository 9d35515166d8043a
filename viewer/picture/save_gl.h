#pragma once

// Saving the window's picture: the key asks for it, and the next frame, once drawn
// and before it is shown, is read back and written as the next free
// triangulate-N.png in the current folder. The name, or why it failed, goes to
// standard error; a failure leaves the program running.
void requestPicture();
void savePendingPicture();
