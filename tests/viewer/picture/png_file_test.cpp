/*
 * Saves pictures into a temporary folder and reads them back. createNextPicture creates the file
 * under the first free number and returns its descriptor and name; writePng then fills that
 * descriptor. The failure cases check the reported reason: errno from the first function, a text
 * from the second.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/files.h"
#include "viewer/picture/png_name.h"
#include "viewer/picture/png_write.h"

namespace {

TEST(PictureName, TheFirstFreeNumberAndNoFileOverwritten) {
  Folder folder("png");
  folder.make("triangulate-1.png", "one");
  folder.make("triangulate-3.png", "three");
  std::string name;
  // Number 2 fills the gap between the two files present. Each call creates its file, so the next
  // call finds that number taken and moves on, past 3, to 4 and then 5.
  const char* const want[] = {"triangulate-2.png", "triangulate-4.png", "triangulate-5.png"};
  for (const char* w : want) {
    const int fd = createNextPicture(folder.path(), name);
    ASSERT_GE(fd, 0) << w;
    close(fd);
    EXPECT_EQ(name, w);
  }
  EXPECT_EQ(folder.read("triangulate-1.png"), "one");
  EXPECT_EQ(folder.read("triangulate-3.png"), "three");
}

TEST(PictureName, AFolderThatIsNotThereSaysWhy) {
  std::string name;
  EXPECT_EQ(createNextPicture("/nonexistent-folder-for-triangulate", name), -1);
  EXPECT_EQ(errno, ENOENT);
  // The name tried is set even on failure, so a message can still mention it.
  EXPECT_EQ(name, "triangulate-1.png");
}

TEST(PngWrite, RowsComeOutTopDownWithEveryPixel) {
  Folder folder("png");
  // 3 x 2, bottom row first as GL reads it.
  Picture picture;
  picture.width = 3;
  picture.height = 2;
  // A row is 3 * 3 = 9 bytes: 1 to 9 is the bottom row and 10 to 18 the top one, which has to come
  // first in the file. As 9 is no multiple of four, row padding would also show.
  picture.rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  std::string name, why;
  const int fd = createNextPicture(folder.path(), name);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(writePng(fd, picture, why)) << why;

  const PngPixels png = readPng(folder.file(name));
  EXPECT_EQ(png.width, 3);
  EXPECT_EQ(png.height, 2);
  const std::vector<unsigned char> topDown = {10, 11, 12, 13, 14, 15, 16, 17, 18,
                                              1,  2,  3,  4,  5,  6,  7,  8,  9};
  EXPECT_EQ(png.rgb, topDown);
}

TEST(PngWrite, AFullDeviceSaysWhy) {
  Picture picture;
  picture.width = 64;
  picture.height = 64;
  picture.rgb.assign(64 * 64 * 3, 200);
  // On Linux this device opens normally but fails writes with ENOSPC, so the error arises during
  // the writing and not at the opening.
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  std::string why;
  EXPECT_FALSE(writePng(fd, picture, why));
  EXPECT_EQ(why, "na disku nema mjesta");
}

}  // namespace
