/*
 * Builds the whole SVG in memory before a file is created, then reports the outcome on standard
 * error.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "viewer/picture/file_write.h"
#include "viewer/picture/picture_messages.h"
#include "viewer/picture/png_name.h"
#include "viewer/svg_save_gl.h"

void saveSvg(const Frame& frame) {
  const std::string svg = frameSvg(frame);
  std::string name;
  const int fd = createNextPicture("", name, ".svg");
  if (fd < 0) {
    std::fprintf(stderr, "%s\n", pictureNotSaved(name, errno).c_str());
    return;
  }
  int error = 0;
  // The failure's code comes back in error, since unlink may change errno before the message is
  // built.
  if (!writeAllAndClose(fd, svg, error)) {
    unlink(name.c_str());  // no half-written picture left behind
    std::fprintf(stderr, "%s\n", pictureNotSaved(name, error).c_str());
    return;
  }
  std::fprintf(stderr, "%s\n", pictureSaved(name).c_str());
}
