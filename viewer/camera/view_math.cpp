#include "viewer/camera/view_math.h"

#include <cmath>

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
  const float angle = length / static_cast<float>(width + 1) * 180.0f;
  return dx > 0 ? -angle : angle;
}

float zoomFactor(int dy) {
  return static_cast<float>(std::exp(dy / 2100.0));
}

float aspectRatio(int w, int h) {
  if (h == 0) {
    h = 1;
  }
  return static_cast<float>(static_cast<double>(w) / h);
}

bool colourValues(ColourCode code, Rgb& rgb) {
  static const Rgb table[] = {
      {1, 0, 0},        // RED
      {0, 1, 0},        // GREEN
      {0, 0, 1},        // BLUE
      {1, 1, 0},        // YELLOW
      {1, 0.5f, 0},     // ORANGE
      {1, 0, 1},        // MAGENTA
      {0, 1, 1},        // CYAN
      {0.5f, 0, 0.5f},  // PURPLE
      {1, 1, 1},        // WHITE
      {0, 0, 0},        // BLACK
  };
  if (code < RED || code > BLACK) {
    return false;
  }
  rgb = table[code];
  return true;
}

LineEnds lineEnds(Line l) {
  const Point p = l.point, d = l.direction;
  return {Point(p.x + 100 * d.x, p.y + 100 * d.y, p.z + 100 * d.z),
          Point(p.x - 100 * d.x, p.y - 100 * d.y, p.z - 100 * d.z)};
}

Point circlePosition(Circle c, int i) {
  const float theta = static_cast<float>(i * 2 * M_PI / CIRCLE_STEPS);
  const float cosine = static_cast<float>(std::cos(static_cast<double>(theta)));
  const float sine = static_cast<float>(std::sin(static_cast<double>(theta)));
  return Point(c.centre.x + c.radius * cosine, c.centre.y + c.radius * sine, c.centre.z);
}
