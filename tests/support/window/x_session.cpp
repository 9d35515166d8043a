// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include "tests/support/window/x_session.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// A window can go away or be unmapped between two requests; such an error must fail
// the request that met it, not end the test process as Xlib's default handler does.
int ignoreError(Display*, XErrorEvent*) {
  // Xlib ignores the value returned here; the failed call reports the error itself, as a zero
  // status or a null image, which the callers below test.
  return 0;
}

// The top-level window with this title, or 0.
Window findWindow(Display* display, const char* title) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    // Direct children of the root are searched, and the first match ends the loop. A window that a
    // window manager had reparented into a frame would not be found, but the private server runs
    // none.
    for (unsigned i = 0; i < count && found == 0; ++i) {
      char* name = nullptr;
      if (XFetchName(display, children[i], &name) && name != nullptr) {
        if (std::strcmp(name, title) == 0) {
          found = children[i];
        }
        XFree(name);
      }
    }
    XFree(children);
  }
  return found;
}

}  // namespace

// Xvfb picks a free display number and writes it, with a newline, to the pipe whose descriptor it
// gets through -displayfd. The parent blocks on that line, so by the time it connects the server
// has its display: "12" becomes ":12". On each failure path display_ stays null.
XServer::XServer() {
  // The handler is process-wide and is set before the first connection, so it covers every later
  // request.
  XSetErrorHandler(ignoreError);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    endWithParent();
    close(pipeFds[0]);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    // A descriptor from pipe() stays open across exec, so its number still means the pipe's write
    // end inside Xvfb.
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached when exec failed. _exit skips the exit handlers and stdio buffers copied from the
    // test process; the exit closes the pipe, and the parent then reads an empty number.
    _exit(127);
  }
  // With its own copy of the write end open, the parent would never see end of file if the child
  // died, and the read below would hang.
  close(pipeFds[1]);
  std::string number;
  char c;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
    number += c;
  }
  close(pipeFds[0]);
  if (number.empty()) {
    ADD_FAILURE() << "Xvfb did not start (is the xvfb package installed?)";
    return;
  }
  name_ = ":" + number;
  display_ = XOpenDisplay(name_.c_str());
  if (display_ == nullptr) {
    ADD_FAILURE() << "cannot open display " << name_;
  }
}

XServer::~XServer() {
  // The connection is closed before the server is stopped, because Xlib ends the whole process
  // when it finds a connection broken.
  if (display_ != nullptr) {
    XCloseDisplay(display_);
  }
  // pid_ is still -1 when pipe or fork failed, and then there is no process to end.
  if (pid_ > 0) {
    endProcess(pid_, SIGTERM, "Xvfb");
  }
}

bool Image::operator==(const Image& o) const {
  // Equal sizes come first, so that the loop can index both pixel lists with one i. Two empty
  // images are equal.
  if (width != o.width || height != o.height) {
    return false;
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Rgb8 p = pixels[i], q = o.pixels[i];
    if (p.r != q.r || p.g != q.g || p.b != q.b) {
      return false;
    }
  }
  return true;
}

Image capture(Display* display, Window window) {
  Image image;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return image;
  }
  XImage* x =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  // The window may have shrunk or been unmapped since its attributes were read; the request then
  // fails and the image stays empty, width 0.
  if (x == nullptr) {
    return image;
  }
  image.width = attributes.width;
  image.height = attributes.height;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int col = 0; col < image.width; ++col) {
      const unsigned long p = XGetPixel(x, col, y);
      // Rows are stored top to bottom, as Image::at indexes them. A pixel is 0xRRGGBB on the
      // 24-bit screen: 0xe6e6cc gives 230, 230, 204, the colour isPale accepts.
      image.pixels[static_cast<std::size_t>(y) * image.width + col] = {
          static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
          static_cast<int>(p & 0xff)};
    }
  }
  XDestroyImage(x);
  return image;
}

Window waitForWindow(Display* display, double timeoutSeconds) {
  Window window = 0;
  // The lambda stores each search's result in window, so after a timeout it holds the last one, 0.
  waitUntil([&] { return (window = findWindow(display, TITLE)) != 0; }, timeoutSeconds);
  return window;
}

namespace {

// The cover's colour: the program draws no magenta.
constexpr unsigned long COVER = 0xff00ff;
constexpr int COVER_SIZE = 8;

bool viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Whether any pixel of the window's covered corner (the part of the cover over the
// window, which may be smaller) still has the cover's colour; true also while the
// window cannot be read, since then nothing says it was painted.
bool coverLeft(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) {
    return true;
  }
  // XGetImage fails when the rectangle reaches outside the window, so a window of 5x3 is read as
  // 5x3, not 8x8.
  const int width = std::min(COVER_SIZE, attributes.width);
  const int height = std::min(COVER_SIZE, attributes.height);
  XImage* x = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (x == nullptr) {
    return true;
  }
  bool left = false;
  for (int y = 0; y < height && !left; ++y) {
    for (int col = 0; col < width && !left; ++col) {
      left = (XGetPixel(x, col, y) & 0xffffff) == COVER;
    }
  }
  XDestroyImage(x);
  return left;
}

}  // namespace

bool coverAndAwaitRepaint(Display* display, Window window, double timeoutSeconds) {
  // An unmapped window gets no exposure, so waiting for a repaint would be pointless.
  if (!viewable(display, window)) {
    return false;
  }
  int left, top;
  windowOrigin(display, window, left, top);
  XSetWindowAttributes attributes{};
  // Override-redirect keeps any window manager from placing or framing the cover, which must lie
  // exactly on the corner.
  attributes.override_redirect = True;
  attributes.background_pixel = COVER;
  const Window cover = XCreateWindow(display, DefaultRootWindow(display), left, top, COVER_SIZE,
                                     COVER_SIZE, 0, CopyFromParent, InputOutput, CopyFromParent,
                                     CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, cover);
  XSync(display, False);
  XDestroyWindow(display, cover);
  XSync(display, False);
  return waitUntil([&] { return !coverLeft(display, window); }, timeoutSeconds);
}

Image shownAfterEverything(Display* display, Window window, double timeoutSeconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // Both covers share one deadline: if the first takes 3 of 20 seconds, the second has about 17.
  const auto left = [&] {
    return std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
  };
  if (!coverAndAwaitRepaint(display, window, left()) ||
      !coverAndAwaitRepaint(display, window, left())) {
    return Image{};
  }
  return capture(display, window);
}

Image settled(Display* display, Window window, const Image& before, double timeoutSeconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  Image shown;
  const bool ok = waitUntil(
      [&] {
        if (!viewable(display, window)) {
          return false;
        }
        const double left =
            std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        // Each attempt gets the time that remains, but at least 0.1 seconds, so one begun near the
        // deadline can still see a repaint.
        shown = shownAfterEverything(display, window, std::max(left, 0.1));
        // The width test must come first, since at(0, 0) on an empty image reads past its pixels.
        // With an empty before, any shown picture counts as changed.
        return shown.width > 0 && !(shown == before) && isPale(shown.at(0, 0));
      },
      timeoutSeconds);
  // After a timeout, shown may hold a picture that was rejected, so it is dropped.
  return ok ? shown : Image{};
}

namespace {

std::vector<std::string> programAfter(const std::vector<std::string>& wrapper) {
  // The wrapper's words come first and the program is their last argument: {"env", "A=1"} runs env
  // A=1 followed by the binary.
  std::vector<std::string> words = wrapper;
  words.push_back(TRIANGULATE_BINARY);
  return words;
}

}  // namespace

Program::Program(const XServer& server, const std::string& input,
                 const std::vector<std::string>& wrapper, const std::string& folder)
    : ChildProcess(programAfter(wrapper), server.name(), folder) {
  if (!started()) {
    ADD_FAILURE() << "the program did not start";
    return;
  }
  EXPECT_TRUE(feed(input)) << "the input was not written whole";
  endInput();
}

void requestClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window, so no window
  // manager is needed.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

void movePointer(Display* display, int x, int y) {
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  // XSync returns once the server has processed the request; the program may not have handled the
  // event yet.
  XSync(display, False);
}

void pressButton(Display* display, unsigned button) {
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XSync(display, False);
}

void releaseButton(Display* display, unsigned button) {
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XSync(display, False);
}

void windowOrigin(Display* display, Window window, int& left, int& top) {
  Window child;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
}

void drag(Display* display, Window window, const std::vector<unsigned>& buttons, int x0, int y0,
          int x1, int y1, int steps) {
  int left, top;
  windowOrigin(display, window, left, top);
  movePointer(display, left + x0, top + y0);
  for (unsigned b : buttons) {
    pressButton(display, b);
  }
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing keeps rounding from adding up, and the last move lands exactly
    // on the end: from 0 to 25 in 10 steps gives 2, 5, 7 and so on to 25.
    movePointer(display, left + x0 + (x1 - x0) * i / steps, top + y0 + (y1 - y0) * i / steps);
  }
  for (unsigned b : buttons) {
    releaseButton(display, b);
  }
}

void pressKey(Display* display, KeySym key) {
  const KeyCode code = XKeysymToKeycode(display, key);
  if (code == 0) {
    ADD_FAILURE() << "no key on the keyboard for key symbol " << key;
    return;
  }
  // Shift when the symbol is on the key's second level only.
  const bool shift = XkbKeycodeToKeysym(display, code, 0, 0) != key &&
                     XkbKeycodeToKeysym(display, code, 0, 1) == key;
  const KeyCode shiftCode = XKeysymToKeycode(display, XK_Shift_L);
  // On a US layout '?' shares its key with '/', which is the first level, so Shift goes down
  // before the key and comes up after it.
  if (shift) {
    XTestFakeKeyEvent(display, shiftCode, True, CurrentTime);
  }
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (shift) {
    XTestFakeKeyEvent(display, shiftCode, False, CurrentTime);
  }
  XSync(display, False);
}
