#pragma once

#include <string>

// What standard error says about a picture the p key saves, one line each, in Croatian
// without diacritics like the program's other messages.

// "triangulate: slika spremljena: NAME"
std::string pictureSaved(const std::string& name);

// Why a picture could not be made or written, in the user's words for the usual reasons
// (error is an errno value), the system's otherwise.
std::string whyNotSaved(int error);

// "triangulate: slika nije spremljena (NAME): WHY", why as whyNotSaved tells error.
std::string pictureNotSaved(const std::string& name, int error);
std::string pictureNotSaved(const std::string& name, const std::string& why);

// The handout (--handout): "triangulate: ispis spremljen: NAME (N stranica)", and
// "triangulate: ispis nije spremljen (NAME): WHY", why in the user's words for a file
// named on the command line; without a name, what to give.
std::string handoutSaved(const std::string& name, int pages);
std::string handoutNotSaved(const std::string& name, int error);
constexpr const char* HANDOUT_NEEDS_NAME =
    "triangulate: ispis nije spremljen: iza --handout treba ime datoteke (npr. --handout "
    "koraci.pdf)";
