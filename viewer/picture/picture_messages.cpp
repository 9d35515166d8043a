/*
 * Builds the text of the messages about a saved picture: a common prefix, then the name and, on
 * failure, a reason, which for an errno value is first put into words. The strings carry no
 * newline, so the caller ends the line.
 */
#include "viewer/picture/picture_messages.h"

#include <cerrno>
#include <cstring>

namespace {

const std::string PREFIX = "triangulate: ";

}  // namespace

std::string whyNotSaved(int error) {
  switch (error) {
    case ENOENT:
      return "mapa vise ne postoji";
    case EACCES:
    case EPERM:
      return "nema dozvole za pisanje u mapu";
    case EROFS:
      return "mapa je samo za citanje";
    case ENOSPC:
      return "na disku nema mjesta";
    case EEXIST:
      return "sva imena od triangulate-1.png dalje su zauzeta";
    default:
      return std::strerror(error);
  }
}

std::string pictureSaved(const std::string& name) {
  return PREFIX + "slika spremljena: " + name;
}

std::string pictureNotSaved(const std::string& name, int error) {
  return pictureNotSaved(name, whyNotSaved(error));
}

std::string pictureNotSaved(const std::string& name, const std::string& why) {
  return PREFIX + "slika nije spremljena (" + name + "): " + why;
}
