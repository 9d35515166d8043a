#pragma once

#include "viewer/replay/caption_panel.h"

// The caption's font: GLUT_BITMAP_9_BY_15, or in high contrast the larger
// GLUT_BITMAP_HELVETICA_18, for a projector at the back of a room. Its measures, and the
// freeglut font that draws it.
const CaptionFont& replayCaptionFont(bool highContrast);
void* replayCaptionGlutFont(bool highContrast);

// The strip the replay keeps free for its caption in that font (captionStrip), which its
// picture is squashed below.
int replayStrip(bool highContrast);
