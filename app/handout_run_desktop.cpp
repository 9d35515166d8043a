#include <sys/types.h>

#include <cstdio>
#include <string>

#include "app/console_phase.h"
#include "app/handout_run.h"
#include "viewer/handout_file.h"

namespace {

// Standard output's writes, also kept: the console text goes out as it always does, in
// its order with standard error's.
ssize_t copyOut(void* cookie, const char* data, std::size_t size) {
  static_cast<std::string*>(cookie)->append(data, size);
  return static_cast<ssize_t>(std::fwrite(data, 1, size, stdout));
}

}  // namespace

int runHandout(const char* path) {
  std::string consoleText;
  cookie_io_functions_t io{};
  io.write = copyOut;
  std::FILE* out = fopencookie(&consoleText, "w", io);
  if (out == nullptr) {
    runConsolePhase();
  } else {
    setvbuf(out, nullptr, _IONBF, 0);  // stdout's own buffering decides, as without
    runConsolePhase(stdin, out, stderr);
    std::fclose(out);
  }
  std::fflush(stdout);
  return writeHandout(path, consoleText);
}
