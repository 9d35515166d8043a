#pragma once

// A left click that does not move: the left button pressed alone and released on the
// same pixel, with no motion to another pixel between. The mouse callbacks feed it
// every press, motion and release; it says when such a click has happened.
class StillClick {
 public:
  void press(bool leftAlone, int x, int y) {
    armed_ = leftAlone;
    x_ = x;
    y_ = y;
  }
  void motion(int x, int y) {
    if (x != x_ || y != y_) {
      armed_ = false;
    }
  }
  // Whether this release ends a still click.
  bool release(bool left, int x, int y) {
    const bool click = armed_ && left && x == x_ && y == y_;
    armed_ = false;
    return click;
  }

 private:
  bool armed_ = false;
  int x_ = 0, y_ = 0;
};
