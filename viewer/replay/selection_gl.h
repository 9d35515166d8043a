#pragma once

// The replay's answer to "why" in the picture, for the vertex Tab or a click selected.
// Both drawing calls run inside the replay's scene, its projection squashed.

// The failed cone's inside angle, over the step's fills and under its lines.
void drawExplanationFill();
// The candidate dashed, the failed cone's start, the blocking edge and the meeting
// point, or the ear's triangle: over the step's lines, under its dots.
void drawExplanation();
// The selected vertex's ring, before the dots and their rings.
void drawSelectedRing();

// A still left click at window pixel (x, y), y downwards: selects the vertex within a
// few pixels of it on a replay step that shows ear flags. Whether the selection changed.
bool selectReplayVertexAt(int x, int y);
