// The page's s: the SVG goes to the page, which offers it as a download named as the
// desktop names its files (triangulate-N.svg, counting from 1 in each page).
#include <emscripten.h>

#include <cstdio>

#include "viewer/picture/picture_messages.h"
#include "viewer/picture/png_name.h"
#include "viewer/svg_save_gl.h"

EM_JS(void, offerSvg, (const char* svg, const char* name), {
  if (Module['offerSvg']) {
    Module['offerSvg'](UTF8ToString(svg), UTF8ToString(name));
  }
});

namespace {

int saved = 0;

}  // namespace

void saveSvg(const Frame& frame) {
  const std::string svg = frameSvg(frame);
  const std::string name = pictureName(++saved, ".svg");
  offerSvg(svg.c_str(), name.c_str());
  std::fprintf(stderr, "%s\n", pictureSaved(name).c_str());
}
