// The desktop program's side of the browser suite: runs the real program on a private
// X server, and writes what it showed, for the page to be compared with.
//
//   desktop_frames INPUT_FILE OUT_DIR [BUTTONS X0 Y0 X1 Y1 STEPS]
//
// OUT_DIR gets console.txt (everything the program wrote to standard output), first.ppm
// (its first frame) and, when a drag is given, dragged.ppm: the frame it settles on
// after a real drag with the buttons held (digits, such as 1 for left or 12 for left
// with middle) from (X0, Y0) to (X1, Y1) in window pixels, in STEPS equal moves.
// Pictures are binary PPM (P6). Exits 0 when every file was written.
// GoogleTest before any X header: Xlib's macros (None, Bool) break its templates.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "x_session.h"

namespace {

const char* const TITLE = "Geometrija - prikaz zadatka";

bool isPale(Rgb8 p) {
  return p.r == 230 && p.g == 230 && p.b == 204;
}

// Waits until the picture differs from before and holds still over three looks (the
// program redraws all the time, so a picture in the middle of a drag cannot pass).
Image settled(Display* display, Window window, const Image& before) {
  std::vector<Image> last;
  Image result;
  waitUntil(
      [&] {
        Image now = capture(display, window);
        if (now.width == 0 || now == before || !isPale(now.at(0, 0))) {
          last.clear();
          return false;
        }
        if (!last.empty() && !(now == last.back())) {
          last.clear();
        }
        last.push_back(std::move(now));
        if (last.size() < 3) {
          return false;
        }
        result = last.back();
        return true;
      },
      20);
  return result;
}

bool writePpm(const Image& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << image.width << " " << image.height << "\n255\n";
  for (const Rgb8& p : image.pixels) {
    file.put(static_cast<char>(p.r)).put(static_cast<char>(p.g)).put(static_cast<char>(p.b));
  }
  return static_cast<bool>(file);
}

void drag(Display* display, Window window, const std::string& buttons, int x0, int y0, int x1,
          int y1, int steps) {
  int left, top;
  Window child;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
  movePointer(display, left + x0, top + y0);
  for (char b : buttons) {
    pressButton(display, static_cast<unsigned>(b - '0'));
  }
  for (int i = 1; i <= steps; ++i) {
    movePointer(display, left + x0 + (x1 - x0) * i / steps, top + y0 + (y1 - y0) * i / steps);
  }
  for (char b : buttons) {
    releaseButton(display, static_cast<unsigned>(b - '0'));
  }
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
  Window window = 0;
  if (!waitUntil([&] { return (window = findWindow(server.display(), TITLE)) != 0; }, 20)) {
    return fail("no window appeared");
  }
  const Image first = settled(server.display(), window, Image{});
  if (first.width == 0) {
    return fail("no first frame");
  }
  if (!writePpm(first, out + "/first.ppm")) {
    return fail("cannot write " + out + "/first.ppm");
  }
  if (argc == 9) {
    drag(server.display(), window, argv[3], std::stoi(argv[4]), std::stoi(argv[5]),
         std::stoi(argv[6]), std::stoi(argv[7]), std::stoi(argv[8]));
    const Image dragged = settled(server.display(), window, first);
    if (dragged.width == 0) {
      return fail("the picture did not change after the drag");
    }
    if (!writePpm(dragged, out + "/dragged.ppm")) {
      return fail("cannot write " + out + "/dragged.ppm");
    }
  }
  std::ofstream console(out + "/console.txt", std::ios::binary);
  console << program.output();
  return console ? 0 : fail("cannot write " + out + "/console.txt");
}
