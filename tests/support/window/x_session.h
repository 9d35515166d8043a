#pragma once

// A private X server and the real program on it, for tests that look and click as a
// user does. Each server picks a free display itself (-displayfd), so test processes
// may run in parallel.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

class XServer {
 public:
  XServer();  // starts Xvfb; fails the test (and leaves display() null) if it cannot
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& name() const { return name_; }  // such as ":12"
  Display* display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

struct Rgb8 {
  int r = 0, g = 0, b = 0;
};

struct Image {
  int width = 0, height = 0;
  std::vector<Rgb8> pixels;
  Rgb8 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Image& o) const;
};

Image capture(Display* display, Window window);

// The program's window title, as the tests expect it.
inline const char* const TITLE = "Geometrija - prikaz zadatka";

// Waits for the program's window, the top-level window titled TITLE: it, or 0 when none
// has appeared after timeoutSeconds.
Window waitForWindow(Display* display, double timeoutSeconds);

// The program's background colour.
inline bool isPale(Rgb8 p) {
  return p.r == 230 && p.g == 230 && p.b == 204;
}

// Lays a small window of a colour the program never draws over the top left corner of
// the window and takes it away, then waits until the program has painted over what it
// left there: the X server tells the program of the exposure after every event sent to
// it before. Says whether the corner was painted within timeoutSeconds.
bool coverAndAwaitRepaint(Display* display, Window window, double timeoutSeconds);

// The picture of the frame that follows every event sent to the program so far: after
// one cover's repaint, a frame that began before the last event may still have been
// under way, but the frame that repaints a second cover began after the first one's
// repaint, once the program had taken every event before it. An empty image when the
// window shows nothing or the program did not repaint within timeoutSeconds.
Image shownAfterEverything(Display* display, Window window, double timeoutSeconds);

// Waits until the picture shown after everything sent so far differs from before and
// has the background in its top left pixel: the picture, or an empty image when none
// has after timeoutSeconds.
Image settled(Display* display, Window window, const Image& before, double timeoutSeconds);

// The real program on the server, given its input at once.
class Program : public ChildProcess {
 public:
  // wrapper, when given, runs the program (such as valgrind and its options); folder,
  // when given, is its working directory. The process id is the program's when the
  // wrapper execs it (as env does).
  Program(const XServer& server, const std::string& input,
          const std::vector<std::string>& wrapper = {}, const std::string& folder = "");
};

// Sends the window manager's close request, as a title bar's close button does.
void requestClose(Display* display, Window window);

// Real input through XTest; positions are screen coordinates.
void movePointer(Display* display, int x, int y);
void pressButton(Display* display, unsigned button);
void releaseButton(Display* display, unsigned button);
// Where the window's top left pixel is on the screen.
void windowOrigin(Display* display, Window window, int& left, int& top);
// A real drag in window coordinates: the buttons pressed in their order at (x0, y0),
// steps equal moves to (x1, y1), the buttons released in the same order.
void drag(Display* display, Window window, const std::vector<unsigned>& buttons, int x0, int y0,
          int x1, int y1, int steps);
// A key press and release, with Shift held when the key symbol needs it (such as '?').
// The key goes to the window that has the input focus.
void pressKey(Display* display, KeySym key);
