#pragma once

#include "viewer/replay/shown_step.h"

// The replay's step in place of the scene: drawReplayScene in the scene's matrices,
// where the scene would be drawn; drawReplayText afterwards, at window positions: the
// vertices' labels, the diagonals' numbers and the caption at the top on a panel of its
// own (drawn with the scene, under the vertices). Both leave the matrices and every
// other state as they found them.
void drawReplayScene(const ReplayView& view);
void drawReplayText(const ReplayView& view);
