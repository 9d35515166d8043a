/*
 * Plain arithmetic for placing the camera and reading mouse drags, with no GL calls or shared
 * state.
 */
#include "viewer/camera/view_math.h"

#include <cmath>
#include <cstdint>

Camera placeCamera(Point minCorner, Point maxCorner) {
  Camera camera;
  camera.centreX = (minCorner.x + maxCorner.x) * 0.5f;
  camera.centreY = (minCorner.y + maxCorner.y) * 0.5f;
  const float width = maxCorner.x + std::fabs(minCorner.x);
  const float height = maxCorner.y + std::fabs(minCorner.y);
  camera.cameraDistance = 5 * width > height ? width : height;
  return camera;
}

DragAction chooseAction(bool leftDown, bool middleDown, bool rightDown) {
  // Tested before the single buttons, since left and middle together would otherwise pan.
  if (rightDown || (leftDown && middleDown)) {
    return DragAction::ZOOM;
  }
  if (leftDown) {
    return DragAction::PAN;
  }
  if (middleDown) {
    return DragAction::ROTATE;
  }
  return DragAction::NONE;
}

float rotationAngle(int dx, int dy, int width) {
  // 64-bit squares: a drag across a 16-bit screen coordinate range overflows int.
  const std::int64_t squares = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
  const float length = static_cast<float>(std::sqrt(static_cast<double>(squares)));
  // A drag of (3, 4) in a window 99 wide has length 5 and turns 5 / 100 * 180 = 9 degrees,
  // negative because dx is positive.
  const float angle = length / static_cast<float>(width + 1) * 180.0f;
  return dx > 0 ? -angle : angle;
}

float zoomFactor(int dy) {
  // Opposite drags cancel, as their factors multiply to 1: 210 gives about 1.105 and -210 about
  // 0.905.
  return static_cast<float>(std::exp(dy / 2100.0));
}

float aspectRatio(int w, int h) {
  if (h == 0) {
    h = 1;
  }
  return static_cast<float>(static_cast<double>(w) / h);
}
