/*
 * Turns a key press into the action it stands for by searching one constant table, built on the
 * first call and shared by reference afterwards. Characters and special keys are separate lookups
 * over the same rows, and the first matching row wins. Neither lookup carries out the action or
 * remembers a mode: the caller says whether a prediction is under way.
 */
#include "viewer/input/key_bindings.h"

#include <cstring>

const std::vector<KeyBinding>& keyBindings() {
  // Capitals too, so that Caps Lock or a held Shift changes nothing.
  static const std::vector<KeyBinding> table = {
      {"hH?", SPECIAL_KEY_F1, KeyAction::TOGGLE_HELP, "h, ?, F1", "pomoc: popis tipki i misa"},
      {"lL", NO_SPECIAL_KEY, KeyAction::TOGGLE_LABELS, "l",
       "oznake: indeks u tablici (upisani broj.)"},
      {"rR", NO_SPECIAL_KEY, KeyAction::RESET_VIEW, "r", "pocetni pogled"},
      {"fF", NO_SPECIAL_KEY, KeyAction::FIT_VIEW, "f", "pogled prilagoden mnogokutu"},
      {"kK", NO_SPECIAL_KEY, KeyAction::TOGGLE_CONTRAST, "k", "jak kontrast"},
      {"pP", NO_SPECIAL_KEY, KeyAction::SAVE_PICTURE, "p", "spremi sliku (triangulate-N.png)"},
      {"sS", NO_SPECIAL_KEY, KeyAction::SAVE_SVG, "s",
       "spremi vektorsku sliku (triangulate-N.svg)"},
      {"\x1bqQ", NO_SPECIAL_KEY, KeyAction::QUIT, "Esc, q", "izlaz"},
      {" ", SPECIAL_KEY_RIGHT, KeyAction::REPLAY_FORWARD, "razmaknica, strelica desno",
       "algoritam korak po korak: sljedeci korak"},
      {"\b", SPECIAL_KEY_LEFT, KeyAction::REPLAY_BACK, "Backspace, strelica lijevo",
       "prethodni korak"},
      {"", SPECIAL_KEY_HOME, KeyAction::REPLAY_FIRST, "Home", "prvi korak: upisane tocke"},
      {"", SPECIAL_KEY_END, KeyAction::REPLAY_LEAVE, "End", "izlaz iz koraka: gotova slika"},
      {"\t", NO_SPECIAL_KEY, KeyAction::REPLAY_EXPLAIN, "Tab, klik na teme",
       "zasto je teme uho ili nije"},
      {"aA", NO_SPECIAL_KEY, KeyAction::REPLAY_PLAY, "a", "reproduciraj korake / zaustavi"},
      {"+", NO_SPECIAL_KEY, KeyAction::PLAY_FASTER, "+", "brza reprodukcija (0.5, 1, 2 koraka/s)"},
      {"-", NO_SPECIAL_KEY, KeyAction::PLAY_SLOWER, "-", "sporija reprodukcija"},
      {"zZ", NO_SPECIAL_KEY, KeyAction::PREDICTION_START, "z",
       "pogodi uho: koje teme ce biti odrezano sljedece"},
      {"\r", NO_SPECIAL_KEY, KeyAction::PREDICTION_ANSWER, "Enter",
       "pogadanje: odgovor temenom odabranim s Tab"},
      {"\x1b", NO_SPECIAL_KEY, KeyAction::PREDICTION_LEAVE, "Esc u pogadanju",
       "izlaz iz pogadanja (q i dalje zatvara program)", true},
  };
  return table;
}

KeyAction actionForCharacter(unsigned char key, bool predicting) {
  if (key == 0) {
    return KeyAction::NONE;  // strchr would find the characters' terminator
  }
  // Two passes, because Esc stands in two rows: the prediction-only rows must be tried first, or
  // the quit row, higher in the table, would win. While predicting, Esc gives PREDICTION_LEAVE in
  // the first pass, and q, found in no such row, falls through to QUIT in the second.
  for (const bool modeRows : {true, false}) {
    if (modeRows && !predicting) {
      continue;
    }
    for (const KeyBinding& b : keyBindings()) {
      if (b.predictionOnly == modeRows && std::strchr(b.characters, key) != nullptr) {
        return b.action;
      }
    }
  }
  return KeyAction::NONE;
}

KeyAction actionForSpecialKey(int key) {
  // Rows without a special key hold this same value, so without the check code 0 would match the
  // first of them and toggle the labels.
  if (key == NO_SPECIAL_KEY) {
    return KeyAction::NONE;
  }
  for (const KeyBinding& b : keyBindings()) {
    if (b.specialKey == key && !b.predictionOnly) {
      return b.action;
    }
  }
  return KeyAction::NONE;
}
