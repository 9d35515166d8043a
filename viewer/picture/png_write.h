#pragma once

#include <string>
#include <vector>

// A picture as glReadPixels gives it: 8-bit RGB, rows from the bottom up, packed.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

// Writes the picture as PNG (rows top down, as image files keep them) to the open
// descriptor fd and closes it. False, with the reason in why, when it could not be
// written completely: a failed write as whyNotSaved tells its errno (picture_messages.h).
bool writePng(int fd, const Picture& picture, std::string& why);
