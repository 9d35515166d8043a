#pragma once

#include "scene/triangulation_record.h"
#include "viewer/replay/replay_state.h"

// A still left click at window pixel (x, y), y downwards: selects the vertex within a
// few pixels of it on a replay step that shows ear flags, as the picture is drawn below
// a strip of stripPixels (the caption's). Whether the selection changed.
bool selectReplayVertexAt(ReplayState& replay, const TriangulationRecord& record, int stripPixels,
                          int x, int y);
