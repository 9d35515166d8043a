#pragma once

// Files for the tests: a fresh folder under /tmp, and the pixels of a PNG file.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

// A fresh folder /tmp/triangulate-<tag>-XXXXXX, removed with every file put into it.
class Folder {
 public:
  explicit Folder(const std::string& tag) {
    std::string name = "/tmp/triangulate-" + tag + "-XXXXXX";
    path_ = mkdtemp(name.data()) != nullptr ? name : "";
    EXPECT_FALSE(path_.empty()) << "mkdtemp failed";
  }
  ~Folder() {
    if (DIR* dir = opendir(path_.c_str())) {
      while (const dirent* entry = readdir(dir)) {
        unlink(file(entry->d_name).c_str());  // fails harmlessly for . and ..
      }
      closedir(dir);
    }
    rmdir(path_.c_str());
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes a new file holding text.
  void make(const std::string& name, const char* text) const {
    const int fd = open(file(name).c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text, std::strlen(text)), static_cast<ssize_t>(std::strlen(text)));
    close(fd);
  }
  // The first 63 bytes of a file, or "(missing)".
  std::string read(const std::string& name) const {
    char buffer[64] = {};
    const int fd = open(file(name).c_str(), O_RDONLY);
    const ssize_t n = fd >= 0 ? ::read(fd, buffer, sizeof buffer - 1) : -1;
    close(fd);
    return n >= 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "(missing)";
  }

 private:
  std::string path_;
};

struct PngPixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // red, green, blue a pixel, the top row first
};

// A PNG file's pixels (none, with a failure, when it cannot be read).
inline PngPixels readPng(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  PngPixels pixels;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    ADD_FAILURE() << path << ": " << png.message;
    return pixels;
  }
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
    ADD_FAILURE() << path << ": " << png.message;
    return pixels;
  }
  pixels.width = static_cast<int>(png.width);
  pixels.height = static_cast<int>(png.height);
  pixels.rgb = std::move(rgb);
  return pixels;
}
