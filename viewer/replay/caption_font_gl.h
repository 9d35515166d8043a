#pragma once

#include "viewer/replay/caption_panel.h"
#include "viewer/replay/kept_step.h"

// The caption's font: GLUT_BITMAP_9_BY_15, or in high contrast the larger
// GLUT_BITMAP_HELVETICA_18, for a projector at the back of a room: its measures.
const CaptionFont& replayCaptionFont(bool highContrast);

// The strip the replay keeps free for its caption (captionStrip), in its font and with
// its lines wrapped to the viewport's width, which its picture is squashed below.
int replayStrip(const ReplayView& view);
