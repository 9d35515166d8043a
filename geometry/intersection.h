#pragma once

#include "geometry/primitives.h"

enum class SegmentContact {
  NONE = 0,          // apart, parallel on distinct lines, or on one line without overlap
  CROSSING = 1,      // meet at one point, ends included
  OVERLAP = 2,       // on one line with overlapping extents
  NOT_COPLANAR = 3,  // the supporting lines are skew
};

// How s1 and s2 meet. out receives the meeting point (x, y) for CROSSING only and is
// left untouched otherwise. Tolerances are relative to the squared lengths involved.
SegmentContact intersectSegments(Segment s1, Segment s2, float (&out)[2]);
