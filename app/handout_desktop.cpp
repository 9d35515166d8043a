#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/console_phase.h"
#include "app/handout.h"
#include "viewer/frame/figure_pdf.h"
#include "viewer/frame/figure_svg.h"
#include "viewer/handout.h"
#include "viewer/picture/file_write.h"
#include "viewer/picture/picture_messages.h"

namespace {

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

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
  if (path == nullptr) {
    std::fprintf(stderr, "%s\n", HANDOUT_NEEDS_NAME);
    return 1;
  }
  return writeHandout(path, consoleText);
}

int writeHandout(const std::string& path, const std::string& consoleText) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "%s\n", handoutNotSaved(path, errno).c_str());
    return 1;
  }
  int error = 0;
  std::size_t pages = 1;
  bool written;
  if (endsWith(path, ".svg")) {
    written = writeAllAndClose(fd, figureSvg(firstPicture()), error);
  } else {
    const std::vector<Figure> figures = handoutPages(consoleText);
    pages = figures.size();
    const std::string pdf = figuresPdf(figures);
    written = !pdf.empty() && writeAllAndClose(fd, pdf, error);
    if (pdf.empty()) {
      close(fd);
      error = ENOMEM;  // cairo could not make it: its one way to fail in memory
    }
  }
  if (!written) {
    // No half-written handout left behind; a device such as /dev/full stays.
    struct stat file;
    if (stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode)) {
      unlink(path.c_str());
    }
    std::fprintf(stderr, "%s\n", handoutNotSaved(path, error).c_str());
    return 1;
  }
  std::fprintf(stderr, "%s\n", handoutSaved(path, static_cast<int>(pages)).c_str());
  return 0;
}
