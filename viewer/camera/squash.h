#pragma once

// The picture shrunk towards the window's bottom edge, so that a strip at its top stays
// free (the replay's caption goes there): in normalised device coordinates
// x' = scale * x and y' = scale * y + shift, applied after the projection. The camera,
// the replay's drawing and whatever maps the mouse to the picture all use it, so that
// the picture is drawn and read through the same matrices.
struct Squash {
  double scale = 1, shift = 0;
};

// Keeps a strip of stripPixels free at the top of a window windowHeight pixels high, at
// most two thirds of the window (a tall caption in a small window, in the large font),
// so that a very low window keeps some picture. No strip, or no
// height, leaves the picture as it is.
Squash squashBelow(int stripPixels, int windowHeight);

// squash applied after projection (both column-major, as GL keeps them).
void squashProjection(const Squash& squash, const double projection[16], double out[16]);
