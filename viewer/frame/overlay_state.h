#pragma once

#include "viewer/input/key_bindings.h"

// Which additions to the default picture are on. Changed only by the keys and read by
// display; all off is the default picture, call for call.
struct OverlayState {
  bool help = false;
  bool labels = false;
  bool highContrast = false;
  bool anyOverlay() const { return help || labels; }  // drawn over the scene
};

// Flips what a toggle action names; false (and state untouched) for any other action.
bool applyToggle(KeyAction action, OverlayState& state);
