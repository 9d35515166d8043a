// Prints the window's bindings as the manual page lists them, in roff: one tagged
// paragraph per line of the help panel, from the same list as the panel and --help.
// The build puts its output into the page (cmake/manual_page.cmake).
#include <cstdio>
#include <string>

#include "viewer/input/help_lines.h"

namespace {

// The text as roff prints it: backslashes and hyphens escaped, and a dot or an
// apostrophe at the start kept from reading as a request.
std::string roffText(const char* text) {
  std::string roff = (*text == '.' || *text == '\'') ? "\\&" : "";
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\\') {
      roff += "\\e";
    } else if (*c == '-') {
      roff += "\\-";
    } else {
      roff += *c;
    }
  }
  return roff;
}

}  // namespace

int main() {
  for (const HelpLine& line : helpLines()) {
    std::printf(".TP\n\\fB%s\\fR\n%s\n", roffText(line.keys).c_str(),
                roffText(line.meaning).c_str());
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
