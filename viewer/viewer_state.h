#pragma once

#include "scene/triangulation_record.h"
#include "viewer/frame/frame_build.h"
#include "viewer/frame/overlay_state.h"
#include "viewer/input/mouse_state.h"
#include "viewer/pacing/play_timing.h"
#include "viewer/replay/kept_step.h"
#include "viewer/replay/prediction.h"
#include "viewer/replay/replay_state.h"

// Everything the window changes while it runs, beside the camera's ViewState (its own
// global, as the window has always had it): which overlays are on, the replay's step
// and selection, what the mouse remembers between events, a picture asked for, and the
// replay's step as last computed. The input callbacks change it; the frame reads it.
struct ViewerState {
  OverlayState overlays;
  ReplayState replay;
  PredictionState prediction;  // z: guess the next ear; drives the replay while on
  MouseState mouse;
  bool pictureRequested = false;       // p: the next frame, once drawn, saves itself
  bool svgRequested = false;           // s: the next frame, once drawn, writes itself as SVG
  int playSpeed = DEFAULT_PLAY_SPEED;  // + and -: the replay's play (play_timing.h)
  KeptStep kept;
};

extern ViewerState viewerState;

// This state and the camera's as a fresh start has them. What GL holds (the matrices)
// comes back with resetView (camera_gl.h).
void resetViewerState();

// The replay of the program's record as the state has it.
ReplayView replayView(ViewerState& state);

// The frame the state shows, of the program's scene and record, through the view, with
// text measured in the fonts.
void buildFrame(Frame& out, ViewerState& state, FrameView& view, const FrameFonts& fonts);

// The same as a figure, through the matrices given (the window's, unsquashed).
Figure stateFigure(ViewerState& state, const ViewMatrices& view, const FrameFonts& fonts);
