#pragma once

// A copy of the program away from the build (installed into a prefix, or unpacked from
// the package) runs the typical session without a display.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/examples.h"
#include "tests/support/run_program.h"

// Without a display the console phase runs in full, then freeglut gives up.
inline const std::string NO_DISPLAY = "failed to open display";

// The pentagon, as the given text of pentagon.txt, gives examples/pentagon.out and
// nothing on standard error but the missing display; --version names the project's
// version (TRIANGULATE_VERSION).
inline void expectTypicalSession(const std::string& program, const std::string& pentagon) {
  const ProgramRun run = runProgram({program}, pentagon);
  EXPECT_EQ(run.out, example("pentagon.out")) << program;
  EXPECT_NE(run.err.find(NO_DISPLAY), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("triangulate: "), std::string::npos) << run.err;
  EXPECT_EQ(runProgram({program, "--version"}, "").out, "triangulate " TRIANGULATE_VERSION "\n");
}
