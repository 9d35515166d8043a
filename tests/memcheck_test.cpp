// The real program under valgrind's memcheck on a private X server: the console phase,
// the window, a few drags and the close, with no memory error from the program's own
// code. What Mesa, LLVM and X do inside themselves is suppressed by library.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/console_text.h"
#include "support/examples.h"
#include "support/x_session.h"

namespace {

TEST(Memcheck, TypicalRunDragsAndClose) {
  XServer server;
  ASSERT_NE(server.display(), nullptr);
  const std::string log = std::string(MEMCHECK_LOG);
  Program program(server, PENTAGON_INPUT,
                  {"valgrind", "--error-exitcode=99", "--leak-check=full", "--keep-debuginfo=yes",
                   "--errors-for-leak-kinds=definite", "--num-callers=40",
                   "--suppressions=" MESA_SUPPRESSIONS, "--log-file=" + log});
  Window window = 0;
  ASSERT_TRUE(waitUntil(
      [&] { return (window = findWindow(server.display(), "Geometrija - prikaz zadatka")) != 0; },
      120))
      << "no window under valgrind";
  ASSERT_TRUE(waitUntil(
      [&] {
        const Image image = capture(server.display(), window);
        return image.width > 0 && image.at(0, 0).r == 230;
      },
      120))
      << "no frame under valgrind";

  int left, top;
  Window child;
  XTranslateCoordinates(server.display(), window, DefaultRootWindow(server.display()), 0, 0, &left,
                        &top, &child);
  for (unsigned button : {1u, 2u, 3u}) {
    movePointer(server.display(), left + 300, top + 300);
    pressButton(server.display(), button);
    for (int step = 1; step <= 5; ++step) {
      movePointer(server.display(), left + 300 + 20 * step, top + 300 + 10 * step);
    }
    releaseButton(server.display(), button);
  }
  XResizeWindow(server.display(), window, 800, 600);
  XSync(server.display(), False);

  requestClose(server.display(), window);
  const int status = program.waitForExit(120);
  std::ifstream file(log);
  std::stringstream report;
  report << file.rdbuf();
  EXPECT_EQ(status, 0) << report.str();
  EXPECT_EQ(program.output(), prompts(5) + "0\n");
}

// Every key once (overlays on, a fit, a reset, a picture written), then q.
TEST(Memcheck, EveryKeyThenQuit) {
  XServer server;
  ASSERT_NE(server.display(), nullptr);
  char folder[] = "/tmp/triangulate-memcheck-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string log = std::string(MEMCHECK_LOG) + ".keys";
  Program program(server, PENTAGON_INPUT,
                  {"valgrind", "--error-exitcode=99", "--leak-check=full", "--keep-debuginfo=yes",
                   "--errors-for-leak-kinds=definite", "--num-callers=40",
                   "--suppressions=" MESA_SUPPRESSIONS, "--log-file=" + log},
                  folder);
  Display* dpy = server.display();
  Window window = 0;
  ASSERT_TRUE(waitUntil(
      [&] { return (window = findWindow(dpy, "Geometrija - prikaz zadatka")) != 0; }, 120));
  ASSERT_TRUE(waitUntil(
      [&] {
        const Image image = capture(dpy, window);
        return image.width > 0 && image.at(0, 0).r == 230;
      },
      120));
  XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
  for (KeySym k : {XK_l, XK_h, XK_k, XK_f, XK_r, XK_question, XK_F1, XK_p}) {
    pressKey(dpy, k);
  }
  const std::string picture = std::string(folder) + "/triangulate-1.png";
  EXPECT_TRUE(waitUntil([&] { return access(picture.c_str(), F_OK) == 0; }, 120));
  pressKey(dpy, XK_q);
  const int status = program.waitForExit(120);
  std::ifstream file(log);
  std::stringstream report;
  report << file.rdbuf();
  EXPECT_EQ(status, 0) << report.str();
  EXPECT_NE(program.errorOutput().find("slika spremljena: triangulate-1.png"), std::string::npos);
  unlink(picture.c_str());
  rmdir(folder);
}

}  // namespace
