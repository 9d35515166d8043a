/*
 * Defines the process-wide copy of the ordered polygon, with a count of 0 until filled.
 */
#include "scene/ordered_polygon.h"

OrderedPolygon orderedPolygon;
