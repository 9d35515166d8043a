/*
 * Writes the handout to a named file, as one SVG picture if the name ends in .svg and otherwise as
 * a PDF of all pages. The file is opened before any figure is built, so a bad path fails early,
 * but an existing file is emptied at once. Messages go to stderr, and the result is an exit code.
 */
#include "viewer/handout_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "viewer/frame/figure_pdf.h"
#include "viewer/frame/figure_svg.h"
#include "viewer/handout.h"
#include "viewer/picture/file_write.h"
#include "viewer/picture/picture_messages.h"

namespace {

// The length is checked first, or the subtraction would wrap around. Case matters: "a.SVG" gives a
// PDF.
bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int writeHandout(const char* path, const std::string& consoleText) {
  if (path == nullptr) {
    std::fprintf(stderr, "%s\n", HANDOUT_NEEDS_NAME);
    return 1;
  }
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    // An empty pdf skips the write, which would have closed fd, so that branch closes it itself.
    written = !pdf.empty() && writeAllAndClose(fd, pdf, error);
    if (pdf.empty()) {
      close(fd);
      error = ENOMEM;  // cairo could not make it: its one way to fail in memory
    }
  }
  if (!written) {
    // No half-written handout left behind; a device such as /dev/full stays.
    struct stat file;
    if (stat(path, &file) == 0 && S_ISREG(file.st_mode)) {
      unlink(path);
    }
    std::fprintf(stderr, "%s\n", handoutNotSaved(path, error).c_str());
    return 1;
  }
  std::fprintf(stderr, "%s\n", handoutSaved(path, static_cast<int>(pages)).c_str());
  return 0;
}
