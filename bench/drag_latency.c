/* Times, for a program running under bench/frame_probe.c in PROBE_SHARE mode, how
 * long a drag takes to reach the picture: it presses the left button in the middle of
 * the window titled argv[2], sends argv[3] drag steps through XTest at varied moments
 * (so they fall at every point between two frames), and for each prints on its own
 * line the milliseconds from the step to the return of the swap of the first frame
 * drawn after the program handled it. argv[1] is the probe's shared file.
 *
 * With argv[4], it then sends that many more steps as fast as a millisecond apart (a
 * continuous drag) and prints one line "flood FPS HANDLED SENT": the frames a second
 * over the flood, the steps the program handled (its redraw requests) and those sent. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include "probe_share.h"

static long long nowNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void sleepNs(long long ns) {
  const struct timespec t = {ns / 1000000000LL, ns % 1000000000LL};
  nanosleep(&t, NULL);
}

static Window findWindow(Display* display, const char* title) {
  Window root, parent, *children = NULL, found = 0;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && found == 0; ++i) {
      char* name = NULL;
      if (XFetchName(display, children[i], &name) && name != NULL) {
        if (strcmp(name, title) == 0) {
          found = children[i];
        }
        XFree(name);
      }
    }
    XFree(children);
  }
  return found;
}

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    fprintf(stderr, "usage: drag_latency SHARE_FILE TITLE STEPS [FLOOD_STEPS]\n");
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY);
  const struct ProbeShare* s =
      fd >= 0 ? mmap(NULL, sizeof *s, PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
  Display* display = XOpenDisplay(NULL);
  const Window window = display != NULL ? findWindow(display, argv[2]) : 0;
  if (s == MAP_FAILED || window == 0) {
    fprintf(stderr, "drag_latency: no shared file or no window\n");
    return 1;
  }
  int left, top;
  Window child;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
  const int x = left + 512, y = top + 350;
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XSync(display, False);
  sleepNs(200000000);

  unsigned seed = 1;
  const int steps = atoi(argv[3]);
  for (int i = 1; i <= steps; ++i) {
    seed = seed * 1103515245u + 12345u;
    sleepNs(20000000 + (long long)(seed >> 8) % 40000000); /* 20 to 60 ms */
    const long long before = __atomic_load_n(&s->carried, __ATOMIC_ACQUIRE);
    XTestFakeMotionEvent(display, -1, x + (i % 2 != 0 ? 4 : 0), y, CurrentTime);
    XSync(display, False);
    const long long sent = nowNs();
    while (__atomic_load_n(&s->carried, __ATOMIC_ACQUIRE) == before &&
           nowNs() - sent < 1000000000LL) {
      sleepNs(50000);
    }
    if (__atomic_load_n(&s->carried, __ATOMIC_ACQUIRE) == before) {
      fprintf(stderr, "drag_latency: no frame within a second of step %d\n", i);
      return 1;
    }
    printf("%.2f\n", (s->carriedSwapNs - sent) / 1e6);
  }
  const int flood = argc == 5 ? atoi(argv[4]) : 0;
  if (flood > 0) {
    sleepNs(200000000);
    const long long frames0 = __atomic_load_n(&s->frames, __ATOMIC_ACQUIRE);
    const long long requests0 = __atomic_load_n(&s->requests, __ATOMIC_ACQUIRE);
    const long long start = nowNs();
    for (int i = 1; i <= flood; ++i) {
      XTestFakeMotionEvent(display, -1, x + (i % 2 != 0 ? 4 : 0), y, CurrentTime);
      XFlush(display);
      sleepNs(1000000);
    }
    XSync(display, False);
    const double seconds = (nowNs() - start) / 1e9;
    const long long frames = __atomic_load_n(&s->frames, __ATOMIC_ACQUIRE) - frames0;
    sleepNs(200000000); /* the last steps handled */
    printf("flood %.1f %lld %d\n", frames / seconds,
           __atomic_load_n(&s->requests, __ATOMIC_ACQUIRE) - requests0, flood);
  }
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XCloseDisplay(display);
  return 0;
}
