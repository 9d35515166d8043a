#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Collects what a console routine writes to a FILE*, as the user would see it.
class Trace {
 public:
  Trace() : file_(open_memstream(&buffer_, &size_)) {}
  ~Trace() {
    if (file_ != nullptr) {
      std::fclose(file_);
    }
    std::free(buffer_);
  }
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  std::FILE* file() { return file_; }
  std::string text() {
    std::fflush(file_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};
