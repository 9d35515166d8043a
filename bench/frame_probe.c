/* Preloaded into a GL program (LD_PRELOAD) to time its frames, in one of two ways.
 *
 * With PROBE_OUT set, it notes when the first buffer swap returns, times the frames
 * after a warm-up, and then writes
 *   first_frame_ns frame_us peak_kb
 * (wall clock of the first frame, mean frame time, peak resident memory) to the file
 * named by PROBE_OUT and ends the program. With PROBE_AFTER_SIGNAL set, the frames are
 * counted from the first SIGUSR1 on (the first frame's time stays that of the first
 * frame), so that keys can set the picture up before the timing starts.
 *
 * With PROBE_SHARE set, it keeps the counts of probe_share.h up to date in the file
 * it names, for a reader in another process, and leaves the program running. */
#define _GNU_SOURCE
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include "probe_share.h"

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

/* The next definition of name after this library's: POSIX's way to a function. */
static void* next(const char* name) {
  return dlsym(RTLD_NEXT, name);
}

/* The shared counts, or NULL when PROBE_SHARE is not set. */
static struct ProbeShare* shared(void) {
  static struct ProbeShare* share;
  static int tried;
  if (!tried) {
    tried = 1;
    const char* path = getenv("PROBE_SHARE");
    const int fd = path != NULL ? open(path, O_RDWR | O_CREAT, 0600) : -1;
    if (fd >= 0 && ftruncate(fd, sizeof *share) == 0) {
      void* map = mmap(NULL, sizeof *share, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      share = map != MAP_FAILED ? map : NULL;
    }
    if (fd >= 0) {
      close(fd);
    }
  }
  return share;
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

/* Set by a redraw request, taken by the next frame to begin. */
static int requested, carrying;

void glutPostRedisplay(void) {
  static void (*real)(void);
  if (real == NULL) {
    *(void**)&real = next("glutPostRedisplay");
  }
  requested = 1;
  struct ProbeShare* s = shared();
  if (s != NULL) {
    __atomic_store_n(&s->requests, s->requests + 1, __ATOMIC_RELEASE);
  }
  real();
}

void glClear(GLbitfield mask) {
  static void (*real)(GLbitfield);
  if (real == NULL) {
    *(void**)&real = next("glClear");
  }
  if (requested) {
    requested = 0;
    carrying = 1;
  }
  real(mask);
}

static void share(struct ProbeShare* s) {
  if (carrying) {
    carrying = 0;
    s->carriedSwapNs = nowNs(CLOCK_MONOTONIC);
    __atomic_store_n(&s->carried, s->carried + 1, __ATOMIC_RELEASE);
  }
  __atomic_store_n(&s->frames, s->frames + 1, __ATOMIC_RELEASE);
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  static void (*real)(Display*, GLXDrawable);
  static long frames, swaps;
  static long long firstFrame, measureStart;
  if (real == NULL) {
    *(void**)&real = next("glXSwapBuffers");
  }
  real(display, drawable);
  struct ProbeShare* s = shared();
  if (s != NULL) {
    share(s);
    return;
  }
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
