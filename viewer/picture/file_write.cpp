/*
 * Pushes a whole buffer through write, piece by piece, and can close the descriptor after it,
 * reporting the first failure's errno.
 */
#include "viewer/picture/file_write.h"

#include <unistd.h>

#include <cerrno>

bool writeAll(int fd, const void* data, std::size_t size, int& error) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = errno;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool writeAllAndClose(int fd, const std::string& text, int& error) {
  const bool written = writeAll(fd, text.data(), text.size(), error);
  // close stands first in the condition, so fd is closed even after a failed write, whose errno
  // then stays in error.
  if (close(fd) != 0 && written) {
    error = errno;
    return false;
  }
  return written;
}
