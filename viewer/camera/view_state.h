#pragma once

#include "geometry/primitives.h"

// The camera placed when the window opens and what the mouse callbacks remember
// between events.
struct ViewState {
  float centreX = 0;
  float centreY = 0;
  float cameraDistance = 0;

  int lastX = 0;  // window pixels, y downwards, at the last press or handled drag step
  int lastY = 0;
  bool leftDown = false;
  bool middleDown = false;
  bool rightDown = false;
  Point pressPoint;  // scene position under the cursor at the last press

  void endDrags() { leftDown = middleDown = rightDown = false; }
};

extern ViewState viewState;
