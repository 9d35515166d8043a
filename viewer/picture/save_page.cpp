// The page's picture key: the finished frame, read back before it is shown, goes to
// the page, which offers it as a download named as the window names its files
// (triangulate-N.png, counting from 1 in each page). The browser's own downloads
// folder takes the place of the current folder; the name goes to standard error as on
// the desktop.
#include "viewer/picture/save_gl.h"

#include <GL/gl.h>
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "viewer/picture/picture_messages.h"
#include "viewer/picture/png_name.h"

// rgba: width x height pixels, rows from the bottom up, as glReadPixels gives them.
EM_JS(void, offerPicture, (const unsigned char* rgba, int width, int height, const char* name), {
  if (Module['offerPicture']) {
    Module['offerPicture'](HEAPU8.slice(rgba, rgba + width * height * 4), width, height,
                           UTF8ToString(name));
  }
});

namespace {

int saved = 0;

}  // namespace

void savePicture() {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(viewport[2]) * viewport[3] * 4);
  // WebGL reads back RGBA only.
  glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const std::string name = pictureName(++saved);
  offerPicture(rgba.data(), viewport[2], viewport[3], name.c_str());
  std::fprintf(stderr, "%s\n", pictureSaved(name).c_str());
}
