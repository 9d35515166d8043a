#pragma once

// Draws what the keys put over the scene (labels, help panel) at window positions,
// leaving the matrices and every other state as it found them. With every overlay off
// it issues no GL call at all.
void drawOverlays();
