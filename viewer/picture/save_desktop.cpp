/*
 * Reads the drawn frame from the back buffer, creates the next free file and writes the frame
 * there as PNG, with the outcome told on standard error. writePng closes the descriptor whether it
 * succeeds or not, so after a failure only the file's name is left to remove.
 */
#include "viewer/picture/save_gl.h"

#include <GL/freeglut.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "viewer/picture/picture_messages.h"
#include "viewer/picture/png_name.h"
#include "viewer/picture/png_write.h"

namespace {

Picture readFrame() {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  Picture picture;
  picture.width = viewport[2];
  picture.height = viewport[3];
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // Rows must come without padding: at the default alignment of 4, a row 5 pixels wide would take
  // 16 bytes instead of 15 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, picture.rgb.data());
  glPopClientAttrib();
  return picture;
}

}  // namespace

void savePicture() {
  const Picture picture = readFrame();
  std::string name;
  const int fd = createNextPicture("", name);
  if (fd < 0) {
    std::fprintf(stderr, "%s\n", pictureNotSaved(name, errno).c_str());
    return;
  }
  std::string why;
  if (!writePng(fd, picture, why)) {
    unlink(name.c_str());  // no half-written picture left behind
    std::fprintf(stderr, "%s\n", pictureNotSaved(name, why).c_str());
    return;
  }
  std::fprintf(stderr, "%s\n", pictureSaved(name).c_str());
}
