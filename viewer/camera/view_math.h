#pragma once

#include "geometry/primitives.h"

// What the viewer computes without a GL context: the camera from the scene corners,
// the action a drag performs, and the numbers each action uses.

struct Camera {
  float centreX = 0;
  float centreY = 0;
  float cameraDistance = 0;
};

// Centred on the corners' midpoint. The extent is measured as the sum of the far
// corner and the absolute near corner, not their difference, and the width decides
// unless the scene is more than five times as tall as it is wide.
Camera placeCamera(Point minCorner, Point maxCorner);

enum class DragAction { NONE, PAN, ROTATE, ZOOM };

// Right, or left and middle together, zooms; left alone pans; middle alone rotates.
DragAction chooseAction(bool leftDown, bool middleDown, bool rightDown);

// Degrees to turn for a drag step of (dx, dy) in a viewport width pixels wide: the
// step's length over width + 1, times 180; a step to the right turns clockwise.
float rotationAngle(int dx, int dy, int width);

// Scale factor for a drag step of dy pixels: exp(dy / 2100), above 1 when dragging down.
float zoomFactor(int dy);

// The projection's aspect for a window w x h; a height of 0 counts as 1.
float aspectRatio(int w, int h);
