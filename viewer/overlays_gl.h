#pragma once

#include "viewer/viewer_state.h"

// Draws what the keys put over the scene (labels, help panel) at window positions, as
// the state has them, leaving the matrices and every other state as it found them.
// With every overlay off it issues no GL call at all.
void drawOverlays(ViewerState& state);
