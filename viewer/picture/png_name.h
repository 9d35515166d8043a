#pragma once

#include <string>

// "triangulate-N.png", the name of the N-th picture saved (the SVG's: "triangulate-N.svg").
std::string pictureName(int number, const std::string& extension = ".png");

// Numbers are tried up to this one; a folder that holds them all has no free name.
constexpr int MAX_PICTURE_NUMBER = 99999;

// Creates the first triangulate-N.png (N = 1, 2, ...) that does not exist yet in folder
// ("" for the current one) and opens it for writing. Creation and the check are one
// step (O_CREAT | O_EXCL), so an existing file is never overwritten, not even one that
// another program makes at the same moment. Returns the descriptor, with the name
// (without the folder) in name; -1 with errno set when no file could be made.
int createNextPicture(const std::string& folder, std::string& name,
                      const std::string& extension = ".png");
