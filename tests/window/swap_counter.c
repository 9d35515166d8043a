/* Preloaded into the real program (LD_PRELOAD) by the tests to count its frames
 * without changing it: every buffer swap adds one to the 64-bit count kept in the
 * file named by SWAP_COUNT_FILE, which a test reads while the program runs. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static uint64_t* mapCount(void) {
  const char* path = getenv("SWAP_COUNT_FILE");
  const int fd = path != NULL ? open(path, O_RDWR | O_CREAT, 0600) : -1;
  void* map = MAP_FAILED;
  if (fd >= 0 && ftruncate(fd, sizeof(uint64_t)) == 0) {
    map = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  if (fd >= 0) {
    close(fd);
  }
  return map != MAP_FAILED ? map : NULL;
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  static void (*real)(Display*, GLXDrawable);
  static uint64_t* count;
  if (real == NULL) {
    *(void**)&real = dlsym(RTLD_NEXT, "glXSwapBuffers"); /* POSIX's way to a function */
    count = mapCount();
  }
  real(display, drawable);
  if (count != NULL) {
    __atomic_store_n(count, *count + 1, __ATOMIC_RELEASE);
  }
}
