#include "viewer/picture/png_write.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool writePng(int fd, const Picture& picture, std::string& why) {
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    why = std::strerror(errno);
    close(fd);
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  // A negative stride tells libpng that the bottom row comes first, as GL reads them.
  const png_int_32 stride = -3 * picture.width;
  bool ok = png_image_write_to_stdio(&image, file, 0, picture.rgb.data(), stride, nullptr) != 0;
  if (!ok) {
    why = image.message;
  }
  png_image_free(&image);
  errno = 0;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  return ok;
}
