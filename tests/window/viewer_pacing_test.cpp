// The real program's redraw on a real X server: a still window draws nothing and costs
// nothing, every input is followed by a frame, a drag step reaches the picture, and a
// flood of steps is drawn at most 60 times a second. Frames are counted by a library
// preloaded into the unchanged program (swap_counter.c).
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/keysym.h>

#include "tests/support/examples.h"
#include "tests/support/window/x_session.h"

namespace {

// The program's user and system time so far, in seconds, all threads together.
double cpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t afterName = text.rfind(')');
  if (afterName == std::string::npos) {
    ADD_FAILURE() << "no /proc entry for " << pid;
    return 0;
  }
  // After the name: state, then fields 4 to 13, then utime and stime (fields 14, 15).
  std::istringstream fields(text.substr(afterName + 2));
  std::string field;
  for (int i = 3; i < 14; ++i) {
    fields >> field;
  }
  long long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// How many of the program's threads are Mesa's rasterisers ("llvmpipe-N").
int rasterThreads(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  int count = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      std::ifstream comm(tasks + "/" + entry->d_name + "/comm");
      std::string name;
      if (std::getline(comm, name) && name.rfind("llvmpipe-", 0) == 0) {
        ++count;
      }
    }
    closedir(dir);
  }
  return count;
}

class Paced : public testing::Test {
 protected:
  // Starts the program on the pentagon with the frame counter preloaded and waits for
  // its first frame. extra holds environment settings (NAME=value) for the program.
  void open(const std::vector<std::string>& extra = {}) {
    ASSERT_NE(server_.display(), nullptr);
    char folder[] = "/tmp/triangulate-frames-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    countPath_ = folder_ + "/count";
    // The loader splits LD_PRELOAD at spaces and colons, and takes no quotes: the counter
    // is preloaded through a link whose path has neither, wherever the build lies.
    preloadPath_ = folder_ + "/swap_counter.so";
    ASSERT_EQ(symlink(SWAP_COUNTER, preloadPath_.c_str()), 0);
    // A sanitized program checks that its runtime is loaded first; the counter is not
    // part of the program, so that check is off.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> wrapper = {
        "env",
        "-u",
        "LP_NUM_THREADS",
        "-u",
        "TRIANGULATE_UNPACED",
        "LD_PRELOAD=" + preloadPath_,
        "SWAP_COUNT_FILE=" + countPath_,
        std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":verify_asan_link_order=0"};
    wrapper.insert(wrapper.end(), extra.begin(), extra.end());
    program_ = std::make_unique<Program>(server_, PENTAGON_INPUT, wrapper);
    window_ = waitForWindow(dpy(), 20);
    ASSERT_NE(window_, 0u) << "no window titled \"" << TITLE << "\"";
    ASSERT_TRUE(waitUntil([&] { return frames() > 0; }, 20)) << "no frame was drawn";
  }

  // Ends the program and removes its counter.
  void end() {
    program_.reset();
    if (!folder_.empty()) {
      unlink(countPath_.c_str());
      unlink(preloadPath_.c_str());
      rmdir(folder_.c_str());
      folder_.clear();
    }
  }

  void TearDown() override { end(); }

  void quiet();

  Display* dpy() const { return server_.display(); }

  std::uint64_t frames() const {
    std::uint64_t count = 0;
    const int fd = ::open(countPath_.c_str(), O_RDONLY);
    if (fd >= 0) {
      if (pread(fd, &count, sizeof count, 0) != static_cast<ssize_t>(sizeof count)) {
        count = 0;
      }
      close(fd);
    }
    return count;
  }

  XServer server_;
  std::unique_ptr<Program> program_;
  std::string folder_, countPath_, preloadPath_;
  Window window_ = 0;
};

// Ends when the program has drawn everything sent so far and its frame count has
// stood for a tenth of a second: the count reaches the file just after the picture
// reaches the screen.
void Paced::quiet() {
  ASSERT_GT(shownAfterEverything(dpy(), window_, 20).width, 0) << "the program did not repaint";
  std::uint64_t last = frames();
  int still = 0;
  ASSERT_TRUE(waitUntil(
      [&] {
        const std::uint64_t now = frames();
        still = now == last ? still + 1 : 0;
        last = now;
        return still >= 10;
      },
      20))
      << "the frames did not stop";
}

TEST_F(Paced, StillWindowDrawsNoFrameAndTakesNoTime) {
  open();
  quiet();
  // A measurement over a span of time, so the span itself is waited out.
  const std::uint64_t frames0 = frames();
  const double cpu0 = cpuSeconds(program_->pid());
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_EQ(frames() - frames0, 0u) << "frames in 3 s of a still window";
  EXPECT_LT(cpuSeconds(program_->pid()) - cpu0, 0.05) << "seconds of CPU in 3 s";
}

// Whatever the input, and whether or not a binding gives it a meaning, a frame follows,
// so that a key or click given a meaning later is shown without asking.
TEST_F(Paced, EveryInputIsFollowedByAFrame) {
  open();
  int left, top;
  windowOrigin(dpy(), window_, left, top);
  struct Case {
    const char* name;
    std::function<void()> send;
  };
  const Case cases[] = {
      {"a key bound to nothing", [&] { pressKey(dpy(), XK_x); }},
      {"a special key bound to nothing", [&] { pressKey(dpy(), XK_F2); }},
      {"a press", [&] { pressButton(dpy(), Button1); }},
      {"a drag step", [&] { movePointer(dpy(), left + 420, top + 310); }},
      {"a release", [&] { releaseButton(dpy(), Button1); }},
      {"a new size",
       [&] {
         XResizeWindow(dpy(), window_, 800, 600);
         XSync(dpy(), False);
       }},
  };
  movePointer(dpy(), left + 400, top + 300);
  XSetInputFocus(dpy(), window_, RevertToParent, CurrentTime);
  for (const Case& c : cases) {
    quiet();
    const std::uint64_t before = frames();
    c.send();
    EXPECT_TRUE(waitUntil([&] { return frames() > before; }, 10)) << "no frame after " << c.name;
  }
}

TEST_F(Paced, DragStepReachesThePicture) {
  open();
  const Image first = capture(dpy(), window_);
  ASSERT_GT(first.width, 0);
  int left, top;
  windowOrigin(dpy(), window_, left, top);
  movePointer(dpy(), left + 400, top + 300);
  pressButton(dpy(), Button1);
  movePointer(dpy(), left + 600, top + 380);  // one pan step; the server has sent it
  // No other input comes to draw it: the step's own frame must.
  ASSERT_TRUE(waitUntil([&] { return !(capture(dpy(), window_) == first); }, 10))
      << "the picture did not move";
  const Image moved = capture(dpy(), window_);
  releaseButton(dpy(), Button1);
  EXPECT_TRUE(shownAfterEverything(dpy(), window_, 20) == moved)
      << "the step reached the picture only later";
}

// Steps sent as fast as they go are all taken, and drawn at most 60 times a second.
TEST_F(Paced, AFloodOfDragStepsIsDrawnAtMostSixtyTimesASecond) {
  open();
  quiet();
  int left, top;
  windowOrigin(dpy(), window_, left, top);
  movePointer(dpy(), left + 300, top + 300);
  pressButton(dpy(), Button2);
  const std::uint64_t frames0 = frames();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= 400; ++i) {
    movePointer(dpy(), left + 300 + i % 2, top + 300);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::uint64_t drawn = frames() - frames0;
  releaseButton(dpy(), Button2);
  // One frame more for the one under way when the count was read.
  EXPECT_LE(drawn, static_cast<std::uint64_t>(seconds * 60) + 2)
      << "frames in " << seconds << " s of steps";
  EXPECT_GE(drawn, 2u);
}

// A server with room for no second connection: the program falls back to drawing every
// frame, says so once, and repaints what an exposure took away.
TEST_F(Paced, WithNoRoomForASecondConnectionItDrawsEveryFrameAndSaysWhy) {
  ASSERT_NE(dpy(), nullptr);
  std::vector<Display*> fillers;
  while (Display* filler = XOpenDisplay(server_.name().c_str())) {
    fillers.push_back(filler);
    ASSERT_LT(fillers.size(), 2000u) << "the server takes every client";
  }
  ASSERT_FALSE(fillers.empty());
  // One place left, for the program's own connection.
  XCloseDisplay(fillers.back());
  fillers.pop_back();
  XSync(dpy(), False);
  open();
  const std::string why = "triangulate: druga veza s X posluziteljem nije otvorena";
  const std::string err = program_->errorOutput();
  EXPECT_NE(err.find(why), std::string::npos) << err;
  EXPECT_EQ(err.find(why), err.rfind(why)) << "said once: " << err;
  const std::uint64_t frames0 = frames();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_GT(frames() - frames0, 30u) << "frames in 1 s without a second connection";
  EXPECT_TRUE(coverAndAwaitRepaint(dpy(), window_, 10)) << "no repaint after an exposure";
  const Image shown = shownAfterEverything(dpy(), window_, 20);
  ASSERT_GT(shown.width, 0);
  EXPECT_TRUE(isPale(shown.at(0, 0)));
  for (Display* filler : fillers) {
    XCloseDisplay(filler);
  }
}

// TRIANGULATE_UNPACED=1 draws on every idle call, still window or not, for measuring a
// frame's cost.
TEST_F(Paced, UnpacedDrawsAllTheTime) {
  open({"TRIANGULATE_UNPACED=1"});
  const std::uint64_t frames0 = frames();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_GT(frames() - frames0, 30u) << "frames in 1 s, unpaced";
}

// Mesa's software renderer gets no rasterising threads of its own, unless the user
// asked for a number of them.
TEST_F(Paced, NoRasterThreadsUnlessTheUserSetsANumber) {
  struct Case {
    const char* name;
    std::vector<std::string> environment;
    int want;
  };
  const Case cases[] = {
      {"not set: none", {}, 0},
      {"set by the user: kept", {"LP_NUM_THREADS=3"}, 3},
  };
  for (const Case& c : cases) {
    open(c.environment);
    EXPECT_EQ(rasterThreads(program_->pid()), c.want) << c.name;
    end();
  }
}

// a plays the replay: each step is drawn once, in order, when its time comes (half a
// second apart after +), with no frame between; the play stops at the finished step,
// and a paused play draws nothing.
TEST_F(Paced, PlayDrawsEachStepOnceInOrderAndNothingBetween) {
  open();
  XSetInputFocus(dpy(), window_, RevertToParent, CurrentTime);
  // The pentagon's six steps, Space by Space.
  std::vector<Image> steps;
  for (int i = 0; i < 6; ++i) {
    pressKey(dpy(), XK_space);
    steps.push_back(shownAfterEverything(dpy(), window_, 20));
    ASSERT_GT(steps.back().width, 0);
  }
  pressKey(dpy(), XK_End);
  pressKey(dpy(), XK_plus);
  quiet();

  const std::uint64_t frames0 = frames();
  const auto start = std::chrono::steady_clock::now();
  pressKey(dpy(), XK_a);
  std::vector<Image> shown;
  std::vector<double> at;
  std::uint64_t seen = frames0;
  waitUntil(
      [&] {
        const std::uint64_t now = frames();
        if (now != seen) {
          seen = now;
          shown.push_back(capture(dpy(), window_));
          at.push_back(
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return shown.size() >= 6;
      },
      10);
  ASSERT_EQ(shown.size(), 6u) << "frames of the play";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i] == steps[i]) << "frame " << i << " of the play is not step " << i + 1;
  }
  // Five steps half a second apart, on a machine that may be busy.
  EXPECT_GT(at[5] - at[0], 2.3) << "seconds of the play";
  EXPECT_LT(at[5] - at[0], 4.0) << "seconds of the play";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(frames() - frames0, 6u) << "frames with the play over: one a step, none between";

  // Played from the first step again, paused after its next one.
  pressKey(dpy(), XK_a);
  ASSERT_TRUE(waitUntil([&] { return frames() >= frames0 + 8; }, 10)) << "the play went on";
  pressKey(dpy(), XK_a);
  ASSERT_TRUE(waitUntil([&] { return frames() >= frames0 + 9; }, 10));
  const std::uint64_t paused = frames();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(frames(), paused) << "frames while paused";
  EXPECT_TRUE(capture(dpy(), window_) == steps[1]) << "paused on the second step";
}

}  // namespace
