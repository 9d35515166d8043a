// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include "x_session.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// Runs a graphical program under test against a private virtual X server and drives it as a user
// would. XServer starts Xvfb and connects to it; Program then starts the binary with DISPLAY set
// to that server's name, feeds it its input and keeps its output in temporary files. Tests find
// its window by title, read its pixels and send it fake input through the same Display. Input
// calls return before the program has necessarily reacted, so tests poll for the effect with
// waitUntil, which checks its condition at least once, even with a timeout of zero.
bool waitUntil(const std::function<bool()>& ready, double timeoutSeconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

namespace {

// A window can go away or be unmapped between two requests; such an error must fail
// the request that met it, not end the test process as Xlib's default handler does.
int ignoreError(Display*, XErrorEvent*) {
  return 0;
}

// A child of a test ends with it, even when the test dies.
void endWithParent() {
  // The setting survives exec, so it also holds for the program that replaces the child.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
}

}  // namespace

XServer::XServer() {
  // The handler is process-wide and stays in force for every later Xlib call.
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
    const std::string fd = std::to_string(pipeFds[1]);
    // With -displayfd Xvfb picks a free display number itself and writes it, with a newline, once
    // it accepts connections; reading it therefore also waits for the server. -noreset keeps the
    // server's state when its last client disconnects.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // While this process held the write end, the read below would never see end of file if Xvfb
  // failed to start.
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
  // The connection closes before the server is stopped: Xlib ends the process when it finds its
  // connection broken.
  if (display_ != nullptr) {
    XCloseDisplay(display_);
  }
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

bool Image::operator==(const Image& o) const {
  // Equal sizes come first, as the loop indexes both pixel arrays by this one's length.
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
  // XGetImage on a window that is not viewable is a BadMatch error, so such a window gives the
  // untouched Image.
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return image;
  }
  XImage* x =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  // Null when the window vanished after the check above, since ignoreError lets the failed request
  // return.
  if (x == nullptr) {
    return image;
  }
  image.width = attributes.width;
  image.height = attributes.height;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int col = 0; col < image.width; ++col) {
      // Red is in the high byte: 0x336699 gives 51, 102, 153. Rows run from the top, so in a
      // 1024-wide window column 3 of row 2 is pixel 2051.
      const unsigned long p = XGetPixel(x, col, y);
      image.pixels[static_cast<std::size_t>(y) * image.width + col] = {
          static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
          static_cast<int>(p & 0xff)};
    }
  }
  XDestroyImage(x);
  return image;
}

// Looks only at direct children of the root, so a window that a window manager has put inside a
// frame is not found. Returns 0 when no title matches exactly.
Window findWindow(Display* display, const char* title) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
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

Program::Program(const XServer& server, const std::string& input,
                 const std::vector<std::string>& wrapper, const std::string& folder) {
  char path[] = "/tmp/triangulate-out-XXXXXX";
  const int outFd = mkstemp(path);
  outputPath_ = path;
  char errorPath[] = "/tmp/triangulate-err-XXXXXX";
  const int errFd = mkstemp(errorPath);
  errorPath_ = errorPath;
  int in[2];
  if (pipe(in) != 0) {
    ADD_FAILURE() << "pipe failed";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    endWithParent();
    // The child must drop its copy of the write end, or it would never see the end of its own
    // input.
    close(in[1]);
    dup2(in[0], STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
      _exit(126);
    }
    setenv("DISPLAY", server.name().c_str(), 1);
    // The binary comes last: a wrapper {a, b} runs "a b binary", and an empty one runs the binary
    // directly. argv points into these strings, so words must not change once argv is filled.
    std::vector<std::string> words = wrapper;
    words.push_back(TRIANGULATE_BINARY);
    std::vector<char*> argv;
    for (std::string& w : words) {
      argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(outFd);
  close(errFd);
  signal(SIGPIPE, SIG_IGN);  // a program that ends early must not end the test
  // The pipe holds far more than any polygon's text, so this never waits for the reader.
  const ssize_t written = write(in[1], input.data(), input.size());
  EXPECT_EQ(written, static_cast<ssize_t>(input.size()));
  // Closing the last write end is what tells the program its input is complete.
  close(in[1]);
}

Program::~Program() {
  // running() has just reaped a program that ended by itself, so the signal can't reach a process
  // that reuses its id.
  if (running()) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  unlink(outputPath_.c_str());
  unlink(errorPath_.c_str());
}

bool Program::running() {
  // This guard matters after reaping: waitpid(-1) would wait for any child, the X server included.
  if (pid_ <= 0) {
    return false;
  }
  int status;
  // The exit status is dropped here, so a waitForExit after running() has returned false gives -1.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    pid_ = -1;
    return false;
  }
  return true;
}

int Program::waitForExit(double timeoutSeconds) {
  int status = -1;
  const bool ended = waitUntil(
      [&] {
        if (pid_ <= 0) {
          return true;
        }
        int s;
        if (waitpid(pid_, &s, WNOHANG) == pid_) {
          // A signal is reported as a shell does it: SIGSEGV, 11, becomes 139. The result -1 means
          // no status: a timeout, or a program not started or already reaped.
          status = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
          pid_ = -1;
          return true;
        }
        return false;
      },
      timeoutSeconds);
  return ended ? status : -1;
}

namespace {

// Reads what has reached the file so far, so text a running program still buffers is absent. A
// file that can't be opened gives an empty string.
std::string contents(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::string Program::output() const {
  return contents(outputPath_);
}

std::string Program::errorOutput() const {
  return contents(errorPath_);
}

// Asks as a window manager does when its close button is clicked; the program itself decides
// whether to end. XFlush sends the message without waiting for the server.
void requestClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

void movePointer(Display* display, int x, int y) {
  // Screen -1 means the one the pointer is on.
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  // XSync returns once the server has processed the event, which doesn't mean the program has
  // handled it.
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
