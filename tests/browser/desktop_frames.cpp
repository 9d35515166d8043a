// The desktop program's side of the browser suite: runs the real program on a private
// X server, and writes what it showed, for the page to be compared with.
//
//   desktop_frames INPUT_FILE OUT_DIR [BUTTONS X0 Y0 X1 Y1 STEPS]
//
// OUT_DIR gets console.txt (everything the program wrote to standard output), errors.txt
// (what it wrote to standard error by its last picture), first.ppm (its first frame)
// and, when a drag is given, dragged.ppm: the frame it settles on after a real drag with
// the buttons held (digits, such as 1 for left or 12 for left with middle) from (X0, Y0)
// to (X1, Y1) in window pixels, in STEPS equal moves.
// Pictures are binary PPM (P6). Exits 0 when every file was written.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/window/x_session.h"

namespace {

bool writePpm(const Image& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << image.width << " " << image.height << "\n255\n";
  for (const Rgb8& p : image.pixels) {
    file.put(static_cast<char>(p.r)).put(static_cast<char>(p.g)).put(static_cast<char>(p.b));
  }
  return static_cast<bool>(file);
}

// The buttons given as digits, such as "12" for left with middle.
std::vector<unsigned> buttonsOf(const std::string& digits) {
  std::vector<unsigned> buttons;
  for (char b : digits) {
    buttons.push_back(static_cast<unsigned>(b - '0'));
  }
  return buttons;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "desktop_frames: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 9) {
    return fail("usage: desktop_frames INPUT_FILE OUT_DIR [BUTTONS X0 Y0 X1 Y1 STEPS]");
  }
  std::ifstream inputFile(argv[1]);
  if (!inputFile) {
    return fail(std::string("cannot read ") + argv[1]);
  }
  std::stringstream input;
  input << inputFile.rdbuf();
  const std::string out = argv[2];

  XServer server;
  if (server.display() == nullptr) {
    return fail("no X server");
  }
  Program program(server, input.str());
  const Window window = waitForWindow(server.display(), 20);
  if (window == 0) {
    return fail("no window appeared");
  }
  const Image first = settled(server.display(), window, Image{}, 20);
  if (first.width == 0) {
    return fail("no first frame");
  }
  if (!writePpm(first, out + "/first.ppm")) {
    return fail("cannot write " + out + "/first.ppm");
  }
  if (argc == 9) {
    drag(server.display(), window, buttonsOf(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
         std::stoi(argv[6]), std::stoi(argv[7]), std::stoi(argv[8]));
    const Image dragged = settled(server.display(), window, first, 20);
    if (dragged.width == 0) {
      return fail("the picture did not change after the drag");
    }
    if (!writePpm(dragged, out + "/dragged.ppm")) {
      return fail("cannot write " + out + "/dragged.ppm");
    }
  }
  std::ofstream console(out + "/console.txt", std::ios::binary);
  console << program.output();
  std::ofstream errors(out + "/errors.txt", std::ios::binary);
  errors << program.errorOutput();
  return console && errors ? 0 : fail("cannot write " + out + "/console.txt or errors.txt");
}
