#include <cstdio>
#include <cstring>

#include "app/console_phase.h"
#include "app/usage.h"
#include "viewer/window.h"

namespace {

// Writes what was asked and says whether it all reached standard output.
int answer(void (*print)(std::FILE*)) {
  print(stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before anything is read or any window opened; every other argument is
  // the window system's.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      return answer(printUsage);
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      return answer(printVersion);
    }
  }
  runConsolePhase();
  startViewer(argc, argv);
  return 0;
}
