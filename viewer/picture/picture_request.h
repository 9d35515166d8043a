#pragma once

// The p key asks for the window's picture; the next frame, once drawn and before it
// is shown, takes the request and saves itself (save_gl.h).
void requestPicture();

// Whether a picture was asked for since the last call; the request is used up.
bool takePictureRequest();
