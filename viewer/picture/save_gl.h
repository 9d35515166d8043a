#pragma once

// Saves the finished frame, before it is shown, as p asks. On the desktop it is written as the next
// free triangulate-N.png in the current folder; the page offers it as a download of that name. The
// name, or why it failed, goes to standard error; a failure leaves the program running.
void savePicture();
