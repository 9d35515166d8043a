#pragma once

#include "viewer/input/still_click.h"

// A scene position on the near plane, as gluUnProject gives it.
struct UnprojectedPoint {
  double x = 0, y = 0, z = 0;
};

// What the mouse callbacks remember between events besides the view's own drag state
// (ViewState): whether a left click is still (in the replay it selects a vertex), and
// the last position unprojected, which stands in when the matrices cannot be inverted
// (the origin before the first).
struct MouseState {
  StillClick stillClick;
  UnprojectedPoint lastUnprojected;
};
