#pragma once

// A whole file's bytes as a string (empty when it cannot be read).

#include <fstream>
#include <sstream>
#include <string>

inline std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
