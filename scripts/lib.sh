# Shared by the scripts: install missing Debian packages, configure and build.
# shellcheck shell=bash

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs the named Debian packages that are not installed yet.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
    "${missing[@]}" >&2
}

# The build's packages: the compiler, CMake, GoogleTest, freeglut with GL and GLU,
# libpng for the pictures, cairo for the handout's PDF, GMP for the exact crossing test,
# X11 for the frame pacing
# (the viewer waits on its X connection between frames), and, since the tests are built
# with the program, XTest for their input events and Python for the check of the
# sources' include graph.
build_packages=(cmake make g++ libgtest-dev freeglut3-dev libglu1-mesa-dev libgl-dev libpng-dev
  libcairo2-dev libx11-dev libgmp-dev libxtst-dev python3)
# The viewer's tests run the real program on a private X server with Mesa's renderer;
# one mounts a full disk for it (mount; unshare comes with every Debian). The saved SVG
# is rendered back with rsvg-convert, and the handout's PDF read with poppler's tools.
x_test_packages=(xvfb libgl1-mesa-dri libx11-dev libxtst-dev mount librsvg2-bin poppler-utils)
# The fuzzer and the sanitizer and memcheck runs.
fuzz_packages=(clang-14 libclang-rt-14-dev)
check_packages=(valgrind)
# Pictures of the window are taken with ImageMagick; xdotool finds the window.
snapshot_packages=(xvfb libgl1-mesa-dri xdotool imagemagick)
# The Debian package: dpkg-shlibdeps (dpkg-dev) finds its dependencies among the
# program's libraries, which CPack picks out with file; lintian checks the package,
# devscripts' hardening-check its program, and man renders the manual page.
package_packages=(dpkg-dev file lintian devscripts man-db groff-base)
# The page: Debian's emscripten builds it; the browser suite drives Debian's chromium and
# Firefox ESR (on Xvfb, from x_test_packages).
web_packages=(cmake make emscripten)
browser_test_packages=(chromium firefox-esr)

# Node.js and npm for the browser suite. A Node.js from elsewhere (with its own npm)
# stays as it is: Debian's npm package would replace it.
ensure_node() {
  command -v node >/dev/null && command -v npm >/dev/null && return 0
  ensure_packages nodejs npm
}

# How many jobs a build and a test run use: TRIANGULATE_JOBS, or every core.
jobs="${TRIANGULATE_JOBS:-$(nproc)}"

# Configures and builds into the given folder; the log goes to a file, shown on failure.
# BUILD_SOURCE names another source tree than the checkout's.
build_into() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  if ! { cmake -S "${BUILD_SOURCE:-$root}" -B "$dir" "$@" && cmake --build "$dir" -j "$jobs"; } \
    >"$dir/build.log" 2>&1; then
    cat "$dir/build.log" >&2
    echo "build failed; the log is in $dir/build.log" >&2
    return 1
  fi
}

# Builds the page, build-web/triangulate.html, with Debian's emscripten.
build_page() {
  (
    # Debian's emcc runs its JavaScript tools with the machine's node, which finds
    # Debian's node modules only on this path when it is not Debian's own node.
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    # Built for size: the page's code is a fifth smaller than at -O3, which the browser
    # reads and compiles before the first picture, and its frames are as fast.
    build_into "$root/build-web" -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DCMAKE_TOOLCHAIN_FILE="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
  )
}
