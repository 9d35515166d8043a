#pragma once

#include <cstddef>
#include <string>

// Writes all of size bytes to fd, going on after a short write or a signal; false with
// the errno value in error when a write fails (a full disk).
bool writeAll(int fd, const void* data, std::size_t size, int& error);

// The whole text, then closes fd, whose close may be the first to see a full disk.
// false with the errno value in error; fd is closed either way.
bool writeAllAndClose(int fd, const std::string& text, int& error);
