// The real program under valgrind's memcheck on a private X server: the console phase,
// the window, a few drags and the close, with no memory error from the program's own
// code. What Mesa, LLVM and X do inside themselves is suppressed by library.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/console_text.h"
#include "tests/support/examples.h"
#include "tests/support/file_text.h"
#include "tests/support/files.h"
#include "tests/support/window/x_session.h"

namespace {

// valgrind's command line for the program: an error no suppression covers makes the run
// end with 99, and the report goes to log.
std::vector<std::string> underMemcheck(const std::string& log) {
  return {"valgrind",
          "--error-exitcode=99",
          "--leak-check=full",
          "--keep-debuginfo=yes",
          "--errors-for-leak-kinds=definite",
          "--num-callers=40",
          "--suppressions=" MESA_SUPPRESSIONS,
          "--log-file=" + log};
}

TEST(Memcheck, TypicalRunDragsAndClose) {
  XServer server;
  ASSERT_NE(server.display(), nullptr);
  const std::string log = std::string(MEMCHECK_LOG);
  Program program(server, PENTAGON_INPUT, underMemcheck(log));
  const Window window = waitForWindow(server.display(), 120);
  ASSERT_NE(window, 0u) << "no window under valgrind";
  ASSERT_GT(settled(server.display(), window, Image{}, 120).width, 0) << "no frame under valgrind";

  for (unsigned button : {1u, 2u, 3u}) {
    drag(server.display(), window, {button}, 300, 300, 400, 350, 5);
  }
  XResizeWindow(server.display(), window, 800, 600);
  XSync(server.display(), False);

  requestClose(server.display(), window);
  const int status = program.waitForExit(120);
  EXPECT_EQ(status, 0) << fileText(log);
  EXPECT_EQ(program.output(), prompts(5) + "0\n");
}

// Every key once (overlays on, a fit, a reset, the replay with vertices selected, its
// play with its timer, a picture written), then q.
TEST(Memcheck, EveryKeyThenQuit) {
  XServer server;
  ASSERT_NE(server.display(), nullptr);
  const Folder folder("memcheck");
  ASSERT_FALSE(folder.path().empty());
  const std::string log = std::string(MEMCHECK_LOG) + ".keys";
  Program program(server, PENTAGON_INPUT, underMemcheck(log), folder.path());
  Display* dpy = server.display();
  const Window window = waitForWindow(dpy, 120);
  ASSERT_NE(window, 0u) << "no window under valgrind";
  ASSERT_GT(settled(dpy, window, Image{}, 120).width, 0) << "no frame under valgrind";
  XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
  for (KeySym k :
       {XK_l,     XK_h,     XK_k,   XK_f,     XK_r,     XK_question, XK_F1,   XK_space,
        XK_space, XK_space, XK_Tab, XK_Tab,   XK_Right, XK_Tab,      XK_Left, XK_BackSpace,
        XK_Home,  XK_plus,  XK_a,   XK_minus, XK_End,   XK_p}) {
    pressKey(dpy, k);
  }
  const std::string picture = folder.file("triangulate-1.png");
  EXPECT_TRUE(waitUntil([&] { return access(picture.c_str(), F_OK) == 0; }, 120));
  pressKey(dpy, XK_q);
  const int status = program.waitForExit(120);
  EXPECT_EQ(status, 0) << fileText(log);
  EXPECT_NE(program.errorOutput().find("slika spremljena: triangulate-1.png"), std::string::npos);
}

}  // namespace
