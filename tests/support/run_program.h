#pragma once

// Runs a program to its end without a display: for the command line and the console
// phase, where no window is wanted.

#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // the exit status; 128 + the signal when killed; -1 when it never ended
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs argv (argv[0] a path) with DISPLAY unset, input on standard input. When
// endInput is false, standard input stays open and empty until the program ends, so a
// program that reads it waits, and times out. Waits at most timeoutSeconds.
ProgramRun runProgram(const std::vector<std::string>& argv, const std::string& input,
                      bool endInput = true, double timeoutSeconds = 60);
