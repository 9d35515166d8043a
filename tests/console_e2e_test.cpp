// Runs the built program as a user does, with the polygon piped into standard input.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A missing file is recorded as a non-fatal failure, so the function still returns, with empty
// text.
std::string readFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    ADD_FAILURE() << "missing fixture " << path;
  }
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string runProgram(const std::string& inputFile) {
  // The shell does the redirections; standard error is dropped so that only console text reaches
  // the comparison.
  const std::string command = std::string(TRIANGULATE_BINARY) + " < " + inputFile + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    // Appends by count because fread adds no terminator: 5000 bytes of output arrive as 4096, then
    // 904.
    out.append(buffer, got);
  }
  pclose(pipe);
  return out;
}

TEST(ConsoleEndToEnd, TypicalRunThroughAPipe) {
  const std::string examples = EXAMPLES_DIR;
  EXPECT_EQ(runProgram(examples + "/pentagon.txt"), readFile(examples + "/pentagon.out"));
}

}  // namespace
