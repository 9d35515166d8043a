#pragma once

// --handout: the console phase as always (its text on standard output, messages on
// standard error), its text kept, then the handout written into path as
// viewer/handout_file.h writes it; no window opens. Returns the exit status.
int runHandout(const char* path);
