/*
 * Builds the help from the key table followed by the mouse gestures, so a new key binding appears
 * here by itself.
 */
#include "viewer/input/help_lines.h"

#include <iterator>

#include "viewer/input/key_bindings.h"

std::vector<HelpLine> helpLines() {
  std::vector<HelpLine> lines;
  for (const KeyBinding& b : keyBindings()) {
    lines.push_back({b.keyNames, b.meaning});
  }
  const HelpLine mouse[] = {
      {"lijevi gumb", "pomakni sliku"},
      {"srednji gumb", "okreni pogled oko osi gledanja"},
      {"desni gumb, lijevi sa srednjim", "dolje udalji, gore priblizi"},
  };
  // Copies pointers only; the string literals outlive this local array.
  lines.insert(lines.end(), std::begin(mouse), std::end(mouse));
  return lines;
}
