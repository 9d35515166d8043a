/*
 * Builds the Croatian lines about pictures and handouts that were saved or not. An errno is turned
 * into a phrase, and the shared prefix and the file name are put in front of it. The handout's
 * version words a few errors for a file the user named and passes the rest on to the picture's
 * version.
 */
#include "viewer/picture/picture_messages.h"

#include <cerrno>
#include <cstring>

#include "viewer/picture/png_name.h"

namespace {

const std::string PREFIX = "triangulate: ";

}  // namespace

std::string whyNotSaved(int error, const std::string& extension) {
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
      return "sva imena od " + pictureName(1, extension) + " dalje su zauzeta";
    default:
      return std::strerror(error);
  }
}

std::string handoutSaved(const std::string& name, int pages) {
  // 2 to 4 take "stranice" except in the teens: 22 gives "stranice", while 12 has the tens digit 1
  // and gives "stranica", as do 5 and 21.
  return PREFIX + "ispis spremljen: " + name + " (" + std::to_string(pages) +
         (pages == 1                                                   ? " stranica)"
          : pages % 10 >= 2 && pages % 10 <= 4 && pages / 10 % 10 != 1 ? " stranice)"
                                                                       : " stranica)");
}

std::string handoutNotSaved(const std::string& name, int error) {
  std::string why;
  switch (error) {
    case ENOENT:
      why = "mapa ne postoji";
      break;
    case EACCES:
    case EPERM:
      why = "nema dozvole za pisanje";
      break;
    case EISDIR:
      why = "to je mapa, ne datoteka";
      break;
    default:
      why = whyNotSaved(error);
  }
  return PREFIX + "ispis nije spremljen (" + name + "): " + why;
}

std::string pictureSaved(const std::string& name) {
  return PREFIX + "slika spremljena: " + name;
}

std::string pictureNotSaved(const std::string& name, int error) {
  // The extension decides which first name the EEXIST message gives: "triangulate-7.svg" leads to
  // triangulate-1.svg, a name without a dot to triangulate-1.png.
  const std::size_t dot = name.rfind('.');
  return pictureNotSaved(name,
                         whyNotSaved(error, dot == std::string::npos ? ".png" : name.substr(dot)));
}

std::string pictureNotSaved(const std::string& name, const std::string& why) {
  return PREFIX + "slika nije spremljena (" + name + "): " + why;
}
