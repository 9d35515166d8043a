#pragma once

#include <string>

// What standard error says about a picture the p key saves, one line each, in Croatian
// without diacritics like the program's other messages.

// "triangulate: slika spremljena: NAME"
std::string pictureSaved(const std::string& name);

// Why a picture could not be made or written, in the user's words for the usual reasons
// (error is an errno value), the system's otherwise. Every name taken names the first
// one of the kind being saved: triangulate-1.png, or with the extension given.
std::string whyNotSaved(int error, const std::string& extension = ".png");

// "triangulate: slika nije spremljena (NAME): WHY", why as whyNotSaved tells error for
// a picture of NAME's kind (its extension).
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
