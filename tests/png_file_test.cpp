/*
 * Exercises picture files on the real file system: choosing the next free numbered name, then
 * writing pixels as PNG. Each test that creates files works in its own temporary folder, removed
 * when the test ends. The descriptor from createNextPicture is what writePng writes to, and libpng
 * then reads the file back by name as an independent check.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "viewer/png_name.h"
#include "viewer/png_write.h"

namespace {

class Folder {
 public:
  Folder() {
    // A writable array, because mkdtemp replaces the X characters in place.
    char name[] = "/tmp/triangulate-png-XXXXXX";
    path_ = mkdtemp(name) != nullptr ? name : "";
    EXPECT_FALSE(path_.empty());
  }
  ~Folder() {
    // rmdir removes only an empty folder, so a test that creates other names or numbers above 5
    // must widen this loop.
    for (int n = 1; n <= 5; ++n) {
      unlink(file(pictureName(n)).c_str());
    }
    rmdir(path_.c_str());
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // ASSERT needs a void function and returns from this one only; the calling test carries on.
  void make(const std::string& name, const char* text) const {
    const int fd = open(file(name).c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text, std::strlen(text)), static_cast<ssize_t>(std::strlen(text)));
    close(fd);
  }
  // Returns at most 63 bytes, enough for the short texts of make(). A failed open or read gives
  // "(missing)", distinct from an empty file.
  std::string read(const std::string& name) const {
    char buffer[64] = {};
    const int fd = open(file(name).c_str(), O_RDONLY);
    // The :: is needed because this member function hides the system's read.
    const ssize_t n = fd >= 0 ? ::read(fd, buffer, sizeof buffer - 1) : -1;
    close(fd);
    return n >= 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "(missing)";
  }

 private:
  std::string path_;
};

TEST(PictureName, TheFirstFreeNumberAndNoFileOverwritten) {
  Folder folder;
  folder.make("triangulate-1.png", "one");
  folder.make("triangulate-3.png", "three");
  std::string name;
  const char* const want[] = {"triangulate-2.png", "triangulate-4.png", "triangulate-5.png"};
  for (const char* w : want) {
    // Each call creates its file, which takes the number even while empty: 1 and 3 exist, so the
    // calls yield 2, 4 and 5.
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
  // Read before other calls can overwrite errno.
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(name, "triangulate-1.png");
}

TEST(PngWrite, RowsComeOutTopDownWithEveryPixel) {
  Folder folder;
  // 3 x 2, bottom row first as GL reads it.
  Picture picture;
  picture.width = 3;
  picture.height = 2;
  // Rows are packed without padding: 3 pixels * 3 bytes = 9 per row, not a multiple of 4, so code
  // assuming 4-byte row alignment would fail. All 18 values differ, so swapped rows, pixels or
  // channels show.
  picture.rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  std::string name, why;
  const int fd = createNextPicture(folder.path(), name);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(writePng(fd, picture, why)) << why;

  png_image png;
  // libpng requires a zeroed structure with its version set before the read begins.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, folder.file(name).c_str())) << png.message;
  EXPECT_EQ(png.width, 3u);
  EXPECT_EQ(png.height, 2u);
  // Set after the header is read, which fills in format, and before PNG_IMAGE_SIZE, which depends
  // on it: 3 * 2 * 3 = 18 bytes.
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) << png.message;
  const std::vector<unsigned char> topDown = {10, 11, 12, 13, 14, 15, 16, 17, 18,
                                              1,  2,  3,  4,  5,  6,  7,  8,  9};
  EXPECT_EQ(rgb, topDown);
}

TEST(PngWrite, AFullDeviceSaysWhy) {
  Picture picture;
  picture.width = 64;
  picture.height = 64;
  picture.rgb.assign(64 * 64 * 3, 200);
  // This Linux device opens normally but fails every write with ENOSPC, so the error arises while
  // writing.
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  std::string why;
  EXPECT_FALSE(writePng(fd, picture, why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
