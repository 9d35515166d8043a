#include "viewer/pacing/pacing_gl.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "viewer/pacing/frame_timing.h"

namespace {

struct Pacing {
  bool on = false;
  Display* display = nullptr;
  Nanoseconds due = 0;
};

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

// Sleeps until `until`, or less when the window system has something for us first;
// says whether the time came. Once it has, pending events wait for the frame, so that
// a flood of them cannot hold the picture back.
bool sleepUntil(Nanoseconds until) {
  for (;;) {
    const Nanoseconds left = until - monotonicNow();
    if (left <= 0) {
      return true;
    }
    if (XPending(pacing.display) > 0) {
      return false;
    }
    pollfd connection{ConnectionNumber(pacing.display), POLLIN, 0};
    const timespec timeout{static_cast<time_t>(left / 1000000000),
                           static_cast<long>(left % 1000000000)};
    if (ppoll(&connection, 1, &timeout, nullptr) < 0 && errno != EINTR) {
      return true;  // cannot wait on the connection: draw rather than spin
    }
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
  pacing.due = monotonicNow();
  pacing.on = true;
}

bool frameDue() {
  if (!pacing.on) {
    return true;
  }
  if (!sleepUntil(pacing.due)) {
    return false;
  }
  pacing.due = nextFrameDue(pacing.due, monotonicNow(), FRAME_INTERVAL);
  return true;
}
