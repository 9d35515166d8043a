#include <cstdio>

#include "app/handout.h"

// The page prints through the browser instead; its main never sees --handout.
int writeHandout(const std::string& path, const std::string&) {
  std::fprintf(stderr, "triangulate: ispis nije spremljen (%s): stranica ga nema\n", path.c_str());
  return 1;
}

int runHandout(const char* path) {
  return writeHandout(path != nullptr ? path : "", "");
}
