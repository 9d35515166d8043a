#include <cstdio>

#include "app/handout_run.h"

// The page prints through the browser instead; its main never sees --handout.
int runHandout(const char* path) {
  std::fprintf(stderr, "triangulate: ispis nije spremljen (%s): stranica ga nema\n",
               path != nullptr ? path : "");
  return 1;
}
