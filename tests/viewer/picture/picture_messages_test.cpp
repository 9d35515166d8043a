/*
 * Compares the whole text of the save messages: pictureNotSaved joins the file name to a reason
 * chosen by the errno value, and pictureSaved gives the name alone.
 */
#include "viewer/picture/picture_messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(PictureMessages, SayWhyInTheUsersWords) {
  struct Case {
    const char* name;
    int error;
    const char* why;
  };
  // The wanted text for EIO comes from strerror at run time, because its wording depends on the
  // system.
  const Case cases[] = {
      {"the folder was removed", ENOENT, "mapa vise ne postoji"},
      {"no write permission", EACCES, "nema dozvole za pisanje u mapu"},
      {"read-only file system", EROFS, "mapa je samo za citanje"},
      {"disk full", ENOSPC, "na disku nema mjesta"},
      {"every name taken", EEXIST, "sva imena od triangulate-1.png dalje su zauzeta"},
      {"anything else: the system's words", EIO, std::strerror(EIO)},
  };
  for (const Case& c : cases) {
    // With EEXIST the two names differ: the brackets hold the name passed in, triangulate-3.png,
    // while the reason starts from triangulate-1.png.
    EXPECT_EQ(pictureNotSaved("triangulate-3.png", c.error),
              std::string("triangulate: slika nije spremljena (triangulate-3.png): ") + c.why)
        << c.name;
  }
  // s saves SVGs under names of their own: all taken, the message names the first SVG.
  EXPECT_EQ(pictureNotSaved("triangulate-99999.svg", EEXIST),
            "triangulate: slika nije spremljena (triangulate-99999.svg): sva imena od "
            "triangulate-1.svg dalje su zauzeta");
  EXPECT_EQ(pictureSaved("triangulate-1.png"), "triangulate: slika spremljena: triangulate-1.png");
}

}  // namespace
