#pragma once

#include "scene/triangulation_record.h"
#include "viewer/replay/replay_state.h"
#include "viewer/replay/shown_step.h"

// The replay's answer to "why" in the picture, for the vertex Tab or a click selected.
// The drawing calls run inside the replay's scene, its projection squashed.

// The failed cone's inside angle, over the step's fills and under its lines.
void drawExplanationFill(const ReplayView& view);
// The candidate dashed, the failed cone's start, the blocking edge and the meeting
// point, or the ear's triangle: over the step's lines, under its dots.
void drawExplanation(const ReplayView& view);
// The selected vertex's ring, before the dots and their rings.
void drawSelectedRing(const ReplayView& view);

// A still left click at window pixel (x, y), y downwards: selects the vertex within a
// few pixels of it on a replay step that shows ear flags, as the picture is drawn below
// a strip of stripPixels (the caption's). Whether the selection changed.
bool selectReplayVertexAt(ReplayState& replay, const TriangulationRecord& record, int stripPixels,
                          int x, int y);
