/* Preloaded into a GL program (LD_PRELOAD) to time its frames: it notes when the
 * first buffer swap returns, times the frames after a warm-up, and then writes
 *   first_frame_ns frame_us peak_kb
 * (wall clock of the first frame, mean frame time, peak resident memory) to the file
 * named by PROBE_OUT and ends the program. With PROBE_AFTER_SIGNAL set, the frames are
 * counted from the first SIGUSR1 on (the first frame's time stays that of the first
 * frame), so that keys can set the picture up before the timing starts. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { WARM_UP = 50, MEASURED = 250 };

static long long nowNs(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static long peakKb(void) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  long kb = -1;
  while (status != NULL && fgets(line, sizeof line, status) != NULL) {
    if (strncmp(line, "VmHWM:", 6) == 0) {
      kb = strtol(line + 6, NULL, 10);
    }
  }
  if (status != NULL) {
    fclose(status);
  }
  return kb;
}

static volatile sig_atomic_t started = 1;

static void start(int signal) {
  (void)signal;
  started = 1;
}

__attribute__((constructor)) static void waitForSignal(void) {
  if (getenv("PROBE_AFTER_SIGNAL") != NULL) {
    started = 0;
    signal(SIGUSR1, start);
  }
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  static void (*real)(Display*, GLXDrawable);
  static long frames, swaps;
  static long long firstFrame, measureStart;
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "glXSwapBuffers"); /* POSIX's way to a function */
  }
  real(display, drawable);
  if (++swaps == 1) {
    firstFrame = nowNs(CLOCK_REALTIME);
  }
  if (!started) {
    return;
  }
  ++frames;
  if (frames == WARM_UP) {
    measureStart = nowNs(CLOCK_MONOTONIC);
  } else if (frames == WARM_UP + MEASURED) {
    const double frameUs = (nowNs(CLOCK_MONOTONIC) - measureStart) / 1000.0 / MEASURED;
    const char* path = getenv("PROBE_OUT");
    FILE* out = path != NULL ? fopen(path, "w") : stderr;
    fprintf(out, "%lld %.1f %ld\n", firstFrame, frameUs, peakKb());
    fclose(out);
    _exit(0);
  }
}
