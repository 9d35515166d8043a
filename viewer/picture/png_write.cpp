#include "viewer/picture/png_write.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "viewer/picture/picture_messages.h"

namespace {

// Writes all of bytes; false with errno set by the write that failed.
bool writeAll(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool writePng(int fd, const Picture& picture, std::string& why) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  // A negative stride tells libpng that the bottom row comes first, as GL reads them.
  const png_int_32 stride = -3 * picture.width;
  // The file is made in memory and written here, not through libpng's stdio writer,
  // whose "Write Error" loses the reason: a full disk is told as one.
  std::vector<unsigned char> bytes;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  bool ok = false;
  // The bound can wrap where sizes are 32 bits; libpng then says what it needs.
  while (!ok && size > bytes.size()) {
    bytes.resize(size);
    ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgb.data(), stride,
                                   nullptr) != 0;
  }
  if (!ok) {
    why = image.message;
  } else if (!writeAll(fd, bytes.data(), size)) {
    ok = false;
    why = whyNotSaved(errno);
  }
  png_image_free(&image);
  if (close(fd) != 0 && ok) {
    ok = false;
    why = whyNotSaved(errno);
  }
  return ok;
}
