#include "viewer/pacing/pacing_gl.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "viewer/pacing/frame_timing.h"
#include "viewer/pacing/play_timing.h"

namespace {

struct Pacing {
  bool on = false;
  Display* display = nullptr;  // freeglut's connection, whose events freeglut takes
  Display* watcher = nullptr;  // ours, told of the window's exposures and resizes
  RedrawState redraw;
  TimerDeadline timer;
  int timerGeneration = 0;  // freeglut's timers cannot be cancelled: a stale one is ignored
  void (*onTime)() = nullptr;
};

// The longest wait with nothing to draw before the event loop gets a turn.
constexpr Nanoseconds IDLE_TURN = 1000000000;

Pacing pacing;

Nanoseconds monotonicNow() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<Nanoseconds>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool envFlag(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

bool hasExtension(const char* list, const char* name) {
  std::istringstream words(list != nullptr ? list : "");
  std::string word;
  while (words >> word) {
    if (word == name) {
      return true;
    }
  }
  return false;
}

template <typename Function>
Function lookUp(const char* name) {
  return reinterpret_cast<Function>(glXGetProcAddress(reinterpret_cast<const GLubyte*>(name)));
}

// Only an extension the screen names may be called: the GL dispatch hands out an entry
// for any name, and where the driver lacks it (Mesa under Xvfb) the call crashes.
void askForSwapInterval(Display* display) {
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  if (hasExtension(extensions, "GLX_EXT_swap_control")) {
    using Swap = void (*)(Display*, GLXDrawable, int);
    if (Swap swap = lookUp<Swap>("glXSwapIntervalEXT")) {
      swap(display, glXGetCurrentDrawable(), 1);
    }
  } else if (hasExtension(extensions, "GLX_MESA_swap_control")) {
    using Swap = int (*)(unsigned);
    if (Swap swap = lookUp<Swap>("glXSwapIntervalMESA")) {
      swap(1);
    }
  } else if (hasExtension(extensions, "GLX_SGI_swap_control")) {
    using Swap = int (*)(int);
    if (Swap swap = lookUp<Swap>("glXSwapIntervalSGI")) {
      swap(1);
    }
  }
}

// freeglut takes every event of its connection before the idle call and does not tell
// the frame whether the window was damaged; the X server tells a second connection
// too. An exposure (another window moved off the picture) or a change of the window's
// size or place asks for a frame.
void takeWindowEvents() {
  while (XPending(pacing.watcher) > 0) {
    XEvent event;
    XNextEvent(pacing.watcher, &event);
    if (event.type == Expose || event.type == ConfigureNotify) {
      pacing.redraw.markChanged();
    }
  }
}

// Waits up to `span` for either connection to have something to read; says whether
// one has.
bool waitForEvents(Nanoseconds span) {
  pollfd connections[] = {
      {ConnectionNumber(pacing.display), POLLIN, 0},
      {pacing.watcher != nullptr ? ConnectionNumber(pacing.watcher) : -1, POLLIN, 0}};
  const timespec timeout{static_cast<time_t>(span / 1000000000),
                         static_cast<long>(span % 1000000000)};
  const int ready = ppoll(connections, 2, &timeout, nullptr);
  if (ready < 0 && errno != EINTR) {
    nanosleep(&timeout, nullptr);  // cannot wait on the connections: wait, not spin
  }
  return ready != 0;
}

// The window to watch: the X window that freeglut made current for GL.
// Without a second connection (a server with no room for another client) the watcher
// stays null, every frame is drawn, and the user is told why, once.
void watchWindow(Display* display) {
  const Window window = glXGetCurrentDrawable();
  pacing.watcher = window != 0 ? XOpenDisplay(DisplayString(display)) : nullptr;
  if (pacing.watcher != nullptr) {
    XSelectInput(pacing.watcher, window, ExposureMask | StructureNotifyMask);
    XSync(pacing.watcher, False);  // watched from here on, before the first frame
  } else if (window != 0) {
    std::fprintf(stderr,
                 "triangulate: druga veza s X posluziteljem nije otvorena (mozda je posluzitelj "
                 "pun), pa prozor ne saznaje kad ga treba ponovno iscrtati: iscrtava se "
                 "neprekidno, do 60 puta u sekundi\n");
  }
}

}  // namespace

void useNoRasterThreads() {
  setenv("LP_NUM_THREADS", "0", 0);  // the last 0: a value the user set stays
}

void startFramePacing() {
  if (envFlag("TRIANGULATE_UNPACED")) {
    return;
  }
  pacing.display = glXGetCurrentDisplay();
  if (pacing.display == nullptr) {
    return;
  }
  askForSwapInterval(pacing.display);
  watchWindow(pacing.display);
  pacing.on = true;
  pacing.redraw.markChanged();
}

namespace {

void stepTimerFired(int generation) {
  if (generation != pacing.timerGeneration || !pacing.timer.pending()) {
    return;
  }
  pacing.timer.clear();
  pacing.onTime();
}

}  // namespace

void setStepTimer(int milliseconds, void (*onTime)()) {
  pacing.onTime = onTime;
  pacing.timer.set(monotonicNow() + static_cast<Nanoseconds>(milliseconds) * 1000000);
  glutTimerFunc(static_cast<unsigned>(milliseconds), stepTimerFired, ++pacing.timerGeneration);
}

void clearStepTimer() {
  pacing.timer.clear();
}

bool stepTimerSet() {
  return pacing.timer.pending();
}

void markPictureChanged() {
  pacing.redraw.markChanged();
}

bool frameDue() {
  if (!pacing.on) {
    return true;
  }
  for (;;) {
    if (pacing.watcher != nullptr) {
      takeWindowEvents();
    } else {
      pacing.redraw.markChanged();  // no damage would ever be told: every frame is drawn
    }
    // freeglut's events first: they may change the picture, and the frame shows them.
    if (XPending(pacing.display) > 0) {
      return false;
    }
    const Nanoseconds now = monotonicNow();
    const Nanoseconds wait = pacing.redraw.wait(now, FRAME_INTERVAL);
    if (wait == 0) {
      pacing.redraw.frameBegins(now);
      return true;
    }
    if (wait == RedrawState::NOTHING_TO_DRAW) {
      // The play's timer due, or a second with nothing to do: the event loop's turn
      // (freeglut runs its timers there).
      const Nanoseconds span = pacing.timer.bound(now, IDLE_TURN);
      if (span == 0 || !waitForEvents(span)) {
        return false;
      }
    } else {
      waitForEvents(wait);
    }
  }
}
