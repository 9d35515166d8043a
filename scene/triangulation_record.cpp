/*
 * Defines the single record that the ordering and the clipping write into as they run.
 */
#include "scene/triangulation_record.h"

TriangulationRecord triangulationRecord;
