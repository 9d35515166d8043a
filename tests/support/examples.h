#pragma once

// The polygons the tests type: the typical run's pentagon, the files in examples/, and
// parabolas of any size.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/file_text.h"

// The typical run, examples/pentagon.txt: typed (4,4) (2,1) (0,4) (4,0) (0,0), ordered
// (0,0) (4,0) (2,1) (4,4) (0,4); its trace is "0\n".
inline const char* const PENTAGON_INPUT = "5\n4 4\n2 1\n0 4\n4 0\n0 0\n";

// The text of a file in examples/ (EXAMPLES_DIR); a missing one fails the test.
inline std::string example(const std::string& name) {
  const std::string path = std::string(EXAMPLES_DIR) + "/" + name;
  if (!std::ifstream(path)) {
    ADD_FAILURE() << "missing example " << path;
  }
  return fileText(path);
}

// Vertices on a parabola, k = 0 .. count - 1, as input lines: a convex polygon, every
// pass an ear.
inline std::string parabola(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    text += std::to_string(k) + " " + std::to_string(k * k) + "\n";
  }
  return text;
}
