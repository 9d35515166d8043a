#pragma once

#include "scene/diagonal_verdict.h"

// What isDiagonal(a, b) decides and why, from the same tests in the same order on the
// vertex table as it is at the moment of the call: the cone at a, the cone at b, then
// the edges in table order, the first blocking one named. diagonal() is isDiagonal's
// answer.
DiagonalVerdict diagonalVerdict(int a, int b);
