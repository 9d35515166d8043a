#include "viewer/input/help_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "viewer/input/key_bindings.h"

namespace {

TEST(KeyBindings, EveryKeyOfTheWindowDoesItsAction) {
  struct Case {
    const char* name;
    bool special;
    int key;
    KeyAction want;
  };
  const Case cases[] = {
      {"h", false, 'h', KeyAction::TOGGLE_HELP},
      {"?", false, '?', KeyAction::TOGGLE_HELP},
      {"F1", true, SPECIAL_KEY_F1, KeyAction::TOGGLE_HELP},
      {"l", false, 'l', KeyAction::TOGGLE_LABELS},
      {"r", false, 'r', KeyAction::RESET_VIEW},
      {"f", false, 'f', KeyAction::FIT_VIEW},
      {"k", false, 'k', KeyAction::TOGGLE_CONTRAST},
      {"p", false, 'p', KeyAction::SAVE_PICTURE},
      {"Esc", false, 27, KeyAction::QUIT},
      {"q", false, 'q', KeyAction::QUIT},
      {"Space", false, ' ', KeyAction::REPLAY_FORWARD},
      {"Right", true, SPECIAL_KEY_RIGHT, KeyAction::REPLAY_FORWARD},
      {"Backspace", false, '\b', KeyAction::REPLAY_BACK},
      {"Left", true, SPECIAL_KEY_LEFT, KeyAction::REPLAY_BACK},
      {"Home", true, SPECIAL_KEY_HOME, KeyAction::REPLAY_FIRST},
      {"End", true, SPECIAL_KEY_END, KeyAction::REPLAY_LEAVE},
      {"Tab", false, '\t', KeyAction::REPLAY_EXPLAIN},
      {"a", false, 'a', KeyAction::REPLAY_PLAY},
      {"A", false, 'A', KeyAction::REPLAY_PLAY},
      {"+", false, '+', KeyAction::PLAY_FASTER},
      {"-", false, '-', KeyAction::PLAY_SLOWER},
      {"z", false, 'z', KeyAction::PREDICTION_START},
      {"Z", false, 'Z', KeyAction::PREDICTION_START},
      {"Enter", false, '\r', KeyAction::PREDICTION_ANSWER},
      // Caps Lock or a held Shift gives the capitals: each letter does the same.
      {"H", false, 'H', KeyAction::TOGGLE_HELP},
      {"L", false, 'L', KeyAction::TOGGLE_LABELS},
      {"R", false, 'R', KeyAction::RESET_VIEW},
      {"F", false, 'F', KeyAction::FIT_VIEW},
      {"K", false, 'K', KeyAction::TOGGLE_CONTRAST},
      {"P", false, 'P', KeyAction::SAVE_PICTURE},
      {"s", false, 's', KeyAction::SAVE_SVG},
      {"S", false, 'S', KeyAction::SAVE_SVG},
      {"Q", false, 'Q', KeyAction::QUIT},
      {"an unbound letter", false, 'x', KeyAction::NONE},
      {"the character 0", false, 0, KeyAction::NONE},
      {"a byte above ASCII", false, 0xe8, KeyAction::NONE},
      {"F2", true, 2, KeyAction::NONE},
      {"the special code of h's letter", true, 'h', KeyAction::NONE},
  };
  for (const Case& c : cases) {
    const KeyAction got = c.special ? actionForSpecialKey(c.key)
                                    : actionForCharacter(static_cast<unsigned char>(c.key));
    EXPECT_EQ(got, c.want) << c.name;
  }
}

// In the prediction mode Esc leaves the mode; q still quits, and the other keys keep
// their actions.
TEST(KeyBindings, EscLeavesThePredictionModeOnly) {
  EXPECT_EQ(actionForCharacter(27, true), KeyAction::PREDICTION_LEAVE);
  EXPECT_EQ(actionForCharacter(27, false), KeyAction::QUIT);
  EXPECT_EQ(actionForCharacter('q', true), KeyAction::QUIT);
  EXPECT_EQ(actionForCharacter(' ', true), KeyAction::REPLAY_FORWARD);
  EXPECT_EQ(actionForCharacter('\t', true), KeyAction::REPLAY_EXPLAIN);
}

TEST(HelpLines, EveryKeyAndMouseBindingOnceInTheFontsLetters) {
  const std::vector<HelpLine> lines = helpLines();
  const HelpLine want[] = {
      {"h, ?, F1", "pomoc: popis tipki i misa"},
      {"l", "oznake: indeks u tablici (upisani broj.)"},
      {"r", "pocetni pogled"},
      {"f", "pogled prilagoden mnogokutu"},
      {"k", "jak kontrast"},
      {"p", "spremi sliku (triangulate-N.png)"},
      {"s", "spremi vektorsku sliku (triangulate-N.svg)"},
      {"Esc, q", "izlaz"},
      {"razmaknica, strelica desno", "algoritam korak po korak: sljedeci korak"},
      {"Backspace, strelica lijevo", "prethodni korak"},
      {"Home", "prvi korak: upisane tocke"},
      {"End", "izlaz iz koraka: gotova slika"},
      {"Tab, klik na teme", "zasto je teme uho ili nije"},
      {"a", "reproduciraj korake / zaustavi"},
      {"+", "brza reprodukcija (0.5, 1, 2 koraka/s)"},
      {"-", "sporija reprodukcija"},
      {"z", "pogodi uho: koje teme ce biti odrezano sljedece"},
      {"Enter", "pogadanje: odgovor temenom odabranim s Tab"},
      {"Esc u pogadanju", "izlaz iz pogadanja (q i dalje zatvara program)"},
      {"lijevi gumb", "pomakni sliku"},
      {"srednji gumb", "okreni pogled oko osi gledanja"},
      {"desni gumb, lijevi sa srednjim", "dolje udalji, gore priblizi"},
  };
  ASSERT_EQ(lines.size(), std::size(want));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_STREQ(lines[i].keys, want[i].keys);
    EXPECT_STREQ(lines[i].meaning, want[i].meaning) << want[i].keys;
    // The bitmap fonts have no letters beyond ASCII (no c with caron and the like).
    for (const std::string text : {lines[i].keys, lines[i].meaning}) {
      for (unsigned char ch : text) {
        EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << want[i].keys << ": " << text;
      }
    }
  }
}

// README's key tables give each line of the help panel, word for word, in their last
// column ("in the help panel"), and each once: a key added to the table and not to the
// README, or reworded in one of them, shows here.
TEST(HelpLines, TheReadmesKeyTablesQuoteEveryLineOnce) {
  std::ifstream file(std::string(EXAMPLES_DIR) + "/../README.md");
  ASSERT_TRUE(file) << "README.md";
  std::string quoted;  // the last cells of the tables' rows, one a line
  for (std::string row; std::getline(file, row);) {
    if (row.size() > 2 && row.front() == '|' && row.back() == '|') {
      const std::size_t last = row.rfind('|', row.size() - 2);
      quoted += row.substr(last + 1, row.size() - last - 2) + "\n";
    }
  }
  // A line is a whole cell, or one of a cell's lines joined by a comma (+ and -).
  const auto count = [&quoted](const std::string& text) {
    int found = 0;
    for (std::size_t at = quoted.find(text); at != std::string::npos;
         at = quoted.find(text, at + 1)) {
      ++found;
    }
    return found;
  };
  for (const HelpLine& line : helpLines()) {
    const std::string meaning = std::string(" ") + line.meaning;
    EXPECT_EQ(count(meaning + " \n") + count(meaning + ", "), 1)
        << line.keys << ": " << line.meaning;
  }
}

}  // namespace
