#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/console_phase.h"
#include "app/handout_run.h"
#include "app/usage.h"
#include "viewer/window.h"

namespace {

// A standard descriptor left closed by the caller would go to the next file opened (the
// X connection, a picture), and what is meant for standard error would be written into
// it: each closed one of 0, 1 and 2 is opened on /dev/null first. open takes the lowest
// free descriptor, which is the closed one, since those below it are open by then.
void openClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      open("/dev/null", O_RDWR);
    }
  }
}

// Writes what was asked and says whether it all reached standard output.
int answer(void (*print)(std::FILE*)) {
  print(stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  // Answered before anything is read or any window opened; --handout takes the name
  // after it, and every other argument is the window system's.
  bool handout = false;
  const char* handoutPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--handout") == 0) {
      handout = true;
      handoutPath = i + 1 < argc ? argv[i + 1] : nullptr;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      return answer(printUsage);
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      return answer(printVersion);
    }
  }
  if (handout) {
    return runHandout(handoutPath);  // no window
  }
  runConsolePhase();
  startViewer(argc, argv);
  return 0;
}
