#pragma once

#include "viewer/replay/caption_panel.h"

// The caption's font: GLUT_BITMAP_9_BY_15, or in high contrast the larger
// GLUT_BITMAP_HELVETICA_18, for a projector at the back of a room. Its measures, and the
// freeglut font that draws it.
const CaptionFont& replayCaptionFont();
void* replayCaptionGlutFont();

// The projection the replay draws its picture with: shown, squashed below the strip of
// the caption in its current font, for a window windowHeight pixels high. Whatever maps
// the mouse to the picture during the replay goes through it too.
void replayProjection(const double shown[16], int windowHeight, double squashed[16]);
