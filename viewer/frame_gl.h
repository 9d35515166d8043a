#pragma once

// Draws the whole frame: the scene (circles, lines, segments, points, each list in
// order; later items paint over earlier ones, there is no depth test, so diagonals lie
// over the outline), or the replay's step in its place, then the overlays, and shows
// it. In the event loop a call first waits until the picture may have changed and the
// frame may begin, and draws nothing when a window event comes first (pacing_gl.h).
void display();
