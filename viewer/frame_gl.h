#pragma once

#include "viewer/viewer_state.h"

// Draws the whole frame: the scene (circles, lines, segments, points, each list in
// order; later items paint over earlier ones, there is no depth test, so diagonals lie
// over the outline), or the replay's step in its place, then the overlays, and shows
// it. In the event loop a call first waits until the picture may have changed and the
// frame may begin, and draws nothing when a window event comes first (pacing_gl.h).
void display();

// The strip at the window's top that the picture is squashed below as the state shows
// it: the replay's caption's, in its current font, or none outside the replay. Whatever
// maps the mouse to the picture goes through it too.
int pictureStrip(ViewerState& state);
