#pragma once

#include <vector>

// What each key of the window does, as plain data: the keyboard callbacks look the key
// up here and the help panel lists the same table, so a new key is one row here and
// one case where the actions are carried out.

enum class KeyAction {
  NONE,
  TOGGLE_HELP,
  TOGGLE_LABELS,
  RESET_VIEW,
  FIT_VIEW,
  TOGGLE_CONTRAST,
  SAVE_PICTURE,
  SAVE_SVG,
  QUIT,
  REPLAY_FORWARD,  // the algorithm's replay: one step on (from the picture: the first)
  REPLAY_BACK,     // one step back (from the picture: the last)
  REPLAY_FIRST,    // its first step
  REPLAY_LEAVE,    // back to the picture
  REPLAY_EXPLAIN,  // on a step with ear flags: select the next vertex, to say why
  REPLAY_PLAY,     // play the steps one after another, or pause
  PLAY_FASTER,     // the play's next speed up
  PLAY_SLOWER,     // and down
  // Guess the next ear: the first pass's question; the answer with the vertex Tab
  // chose; back to the picture (from the prediction mode only).
  PREDICTION_START,
  PREDICTION_ANSWER,
  PREDICTION_LEAVE,
};

// Special keys by the codes the window system reports them with (GLUT_KEY_*; the
// viewer checks that they agree). NO_SPECIAL_KEY stands for none.
constexpr int NO_SPECIAL_KEY = 0;
constexpr int SPECIAL_KEY_F1 = 1;
constexpr int SPECIAL_KEY_LEFT = 100;
constexpr int SPECIAL_KEY_RIGHT = 102;
constexpr int SPECIAL_KEY_HOME = 106;
constexpr int SPECIAL_KEY_END = 107;

struct KeyBinding {
  const char* characters;  // every character that triggers it; "\x1b" is Esc
  int specialKey;          // a special key that triggers it too, or NO_SPECIAL_KEY
  KeyAction action;
  const char* keyNames;  // the keys as the help names them
  const char* meaning;   // what it does, in the help's words
  // A key that means this only in the prediction mode (Esc), and its table's action
  // elsewhere.
  bool predictionOnly = false;
};

const std::vector<KeyBinding>& keyBindings();

// In the prediction mode its own rows come first.
KeyAction actionForCharacter(unsigned char key, bool predicting = false);
KeyAction actionForSpecialKey(int key);
