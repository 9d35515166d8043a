#pragma once

#include <cstdio>

// The floor for the console phase: the same algorithm and the same arithmetic written
// as plainly as it goes, on fixed arrays, with nothing allocated. Returns the number
// of segments it would draw (outline and diagonals), which the benchmark checks
// against the program's.
int floorConsolePhase(std::FILE* in, std::FILE* out);
