#pragma once

#include <string>

// What standard error says about a picture the p key saves, one line each, in Croatian
// without diacritics like the program's other messages.

// "triangulate: slika spremljena: NAME"
std::string pictureSaved(const std::string& name);

// "triangulate: slika nije spremljena (NAME): WHY", with why in the user's words for the
// usual reasons a file cannot be made (error is an errno value), the system's otherwise.
std::string pictureNotSaved(const std::string& name, int error);
std::string pictureNotSaved(const std::string& name, const std::string& why);
