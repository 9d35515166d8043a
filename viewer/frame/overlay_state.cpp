/*
 * Flips one overlay flag for each toggle action and reports whether the action was a toggle, so a
 * caller can try other meanings on false.
 */
#include "viewer/frame/overlay_state.h"

bool applyToggle(KeyAction action, OverlayState& state) {
  switch (action) {
    case KeyAction::TOGGLE_HELP:
      state.help = !state.help;
      return true;
    case KeyAction::TOGGLE_LABELS:
      state.labels = !state.labels;
      return true;
    case KeyAction::TOGGLE_CONTRAST:
      state.highContrast = !state.highContrast;
      return true;
    default:
      return false;
  }
}
