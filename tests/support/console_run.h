#pragma once

#include <cstdio>
#include <string>

#include "app/console_phase.h"
#include "console_text.h"
#include "fixtures.h"
#include "trace.h"

// A stream that reads the bytes, which must outlive it. An empty memory stream is
// refused, and /dev/null reads as the same empty input.
inline std::FILE* openInput(std::string& bytes) {
  return bytes.empty() ? std::fopen("/dev/null", "r") : fmemopen(bytes.data(), bytes.size(), "r");
}

// Runs the console phase on the given input, from the state as it is; returns its text.
// What it says about the input goes to messages when given, and nowhere otherwise.
inline std::string runConsolePhaseOn(const std::string& input, std::string* messages = nullptr) {
  std::string buffer = input;
  std::FILE* in = openInput(buffer);
  Trace out, err;
  runConsolePhase(in, out.file(), err.file());
  std::fclose(in);
  if (messages != nullptr) {
    *messages = err.text();
  }
  return out.text();
}

// The same from fresh state.
inline std::string runOn(const std::string& input, std::string* messages = nullptr) {
  resetState();
  return runConsolePhaseOn(input, messages);
}
