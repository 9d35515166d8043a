/*
 * Finds a free numbered name by trying to create each file in turn, so that the file system itself
 * decides which is taken.
 */
#include "viewer/picture/png_name.h"

#include <fcntl.h>

#include <cerrno>

std::string pictureName(int number, const std::string& extension) {
  return "triangulate-" + std::to_string(number) + extension;
}

int createNextPicture(const std::string& folder, std::string& name, const std::string& extension) {
  const std::string prefix = folder.empty() ? "" : folder + "/";
  for (int number = 1; number <= MAX_PICTURE_NUMBER; ++number) {
    // Set before the attempt, so that after a failure the caller can still report the last name
    // tried.
    name = pictureName(number, extension);
    const int fd = open((prefix + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) {
      return fd;  // made, or failed for a reason another number does not mend
    }
  }
  errno = EEXIST;
  return -1;
}
