// What the page (page.js) calls in place of main: it opens the picture once and runs
// the console phase again in the same process for every polygon it is given, so that
// nothing reloads. Each run gives what a fresh start with that input gives; the
// console's bytes go to the page as the program writes them, with how much of the
// input had been read by then, so that the page can show each prompt beside the value
// it read. Nothing a run leaves behind grows from one run to the next.
#include <GL/freeglut.h>
#include <emscripten.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/console_phase.h"
#include "scene/scene.h"
#include "scene/triangulation_record.h"
#include "viewer/callbacks_gl.h"
#include "viewer/camera/camera_gl.h"
#include "viewer/frame/figure_svg.h"
#include "viewer/frame_gl.h"
#include "viewer/handout.h"
#include "viewer/pacing/pacing_gl.h"
#include "viewer/pacing/play_timing.h"
#include "viewer/replay/prediction.h"
#include "viewer/replay/step_contents.h"
#include "viewer/replay/step_rows.h"
#include "viewer/viewer_state.h"
#include "viewer/window.h"

EM_JS(int, pageInputSize, (), { return lengthBytesUTF8(Module['pageInput']); });
EM_JS(void, pageInputCopy, (char* to, int size),
      { stringToUTF8(Module['pageInput'], to, size + 1); });
// The run's console: its bytes, and for each write the stream (1 standard output, 2
// standard error), its length and how many input bytes had been read by then, as three
// ints a write; then the input bytes read in all.
EM_JS(void, pageConsole, (const char* bytes, const int* writes, int writeCount, int consumed), {
  var list = [];
  var at = bytes;
  for (var i = 0; i < writeCount; ++i) {
    var stream = HEAP32[(writes >> 2) + 3 * i];
    var size = HEAP32[(writes >> 2) + 3 * i + 1];
    list.push({
      stream : stream,
      bytes : HEAPU8.slice(at, at + size),
      consumed : HEAP32[(writes >> 2) + 3 * i + 2]
    });
    at += size;
  }
  Module['onConsole'](list, consumed);
});

namespace {

bool viewerOpen = false;
double mapped[2] = {0, 0};

// What the console phase wrote, in order, kept until the run ends: the bytes, and per
// write its stream, length and the input read by then. Both keep their room between
// runs.
struct ConsoleRecord {
  std::FILE* input = nullptr;
  std::string bytes;
  std::vector<int> writes;
};
ConsoleRecord record;
std::string lastOutput;  // the latest run's standard output, for the handout's first page

int consumedSoFar() {
  return record.input != nullptr ? static_cast<int>(std::ftell(record.input)) : 0;
}

template <int Stream>
ssize_t writeToRecord(void*, const char* bytes, size_t size) {
  if (size == 0) {
    return 0;  // the C library's flush of an unbuffered stream writes nothing
  }
  record.bytes.append(bytes, size);
  record.writes.insert(record.writes.end(), {Stream, static_cast<int>(size), consumedSoFar()});
  return static_cast<ssize_t>(size);
}

// A stream whose every write is recorded at once, so that the two streams' bytes keep
// the order they were written in.
template <int Stream>
std::FILE* recordedStream() {
  std::FILE* stream = fopencookie(nullptr, "w", {nullptr, writeToRecord<Stream>, nullptr, nullptr});
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return stream;
}

// The plane a page with no polygon offers to draw on: about 0 .. 10 by 0 .. 7, fitted
// to the window as f fits a polygon.
Scene emptyPlane() {
  Scene plane;
  plane.segments.push_back(Segment(Point(0, 0), Point(10, 7)));
  return plane;
}

}  // namespace

extern "C" {

// Opens the picture on the page's canvas: the window and its callbacks, once.
EMSCRIPTEN_KEEPALIVE void pageOpenViewer() {
  if (viewerOpen) {
    return;
  }
  char name[] = "triangulate";
  char* argv[] = {name, nullptr};
  openWindow(1, argv);
  startFramePacing();
  registerCallbacks();
  viewerOpen = true;
}

// Runs the console phase on Module.pageInput, then shows its polygon (keepView: in the
// view already shown; see showNewPolygon).
EMSCRIPTEN_KEEPALIVE void pageRun(int keepView) {
  std::string input(static_cast<std::size_t>(pageInputSize()), '\0');
  pageInputCopy(input.data(), static_cast<int>(input.size()));
  resetPolygonState();
  record.bytes.clear();
  record.writes.clear();
  record.input = fmemopen(input.data(), input.size(), "r");
  std::FILE* out = recordedStream<1>();
  std::FILE* err = recordedStream<2>();
  runConsolePhase(record.input, out, err);
  std::fclose(out);
  std::fclose(err);
  pageConsole(record.bytes.data(), record.writes.data(), static_cast<int>(record.writes.size() / 3),
              consumedSoFar());
  std::fclose(record.input);
  record.input = nullptr;
  lastOutput.clear();
  for (std::size_t i = 0, at = 0; i + 2 < record.writes.size(); i += 3) {
    const std::size_t size = static_cast<std::size_t>(record.writes[i + 1]);
    if (record.writes[i] == 1) {
      lastOutput.append(record.bytes, at, size);
    }
    at += size;
  }
  if (viewerOpen) {
    registerCallbacks();
    showNewPolygon(keepView != 0);
  }
}

// No polygon: an empty plane to draw on (keepView: in the view already shown).
EMSCRIPTEN_KEEPALIVE void pageClear(int keepView) {
  resetPolygonState();
  lastOutput.clear();  // the handout's first page has no console text of the polygon before
  if (viewerOpen) {
    registerCallbacks();
    showNewPolygon(keepView != 0);
    if (keepView == 0) {
      fitViewTo(emptyPlane());
    }
  }
}

// The plane point under a canvas pixel, and the pixel of a plane point, through the
// current view; 0 when the view cannot map it. The answer is read with pageMappedX and
// pageMappedY.
EMSCRIPTEN_KEEPALIVE int pagePlanePoint(int x, int y) {
  return viewerOpen && planePointAt(pictureStrip(viewerState), x, y, mapped[0], mapped[1]) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int pageWindowPoint(double planeX, double planeY) {
  return viewerOpen &&
                 windowPointOf(pictureStrip(viewerState), planeX, planeY, mapped[0], mapped[1])
             ? 1
             : 0;
}

EMSCRIPTEN_KEEPALIVE double pageMappedX() {
  return mapped[0];
}

EMSCRIPTEN_KEEPALIVE double pageMappedY() {
  return mapped[1];
}

// The replay's step shown, or -1 when the picture is shown.
EMSCRIPTEN_KEEPALIVE int pageReplayStep() {
  const ReplayState& replay = viewerState.replay;
  return replay.active ? replay.step : -1;
}

EMSCRIPTEN_KEEPALIVE void pageShowStep(int step) {
  viewerState.prediction = PredictionState{};  // the replay's step, out of the prediction mode
  ReplayState& replay = viewerState.replay;
  replay.active = true;
  replay.step = std::max(std::min(step, stepCount(triangulationRecord) - 1), 0);
  replay.selected = -1;  // its table indices are those of the step it was made on
  markPictureChanged();  // chosen in the page's table, not through an input callback
}

// The page's step controls, each as its key in the window: 0 the first step (Home), 1
// one back (Backspace), 2 one on (Space), 3 the finished step (Backspace from the
// picture), 4 play or pause (a).
EMSCRIPTEN_KEEPALIVE void pageStepControl(int control) {
  if (!viewerOpen) {
    return;
  }
  switch (control) {
    case 0:
      performKeyAction(KeyAction::REPLAY_FIRST);
      break;
    case 1:
      performKeyAction(KeyAction::REPLAY_BACK);
      break;
    case 2:
      performKeyAction(KeyAction::REPLAY_FORWARD);
      break;
    case 3:
      performKeyAction(KeyAction::REPLAY_LEAVE);
      performKeyAction(KeyAction::REPLAY_BACK);
      break;
    case 4:
      performKeyAction(KeyAction::REPLAY_PLAY);
      break;
    default:
      return;
  }
  markPictureChanged();  // from the page's controls, not through an input callback
}

EMSCRIPTEN_KEEPALIVE int pagePlaying() {
  return viewerState.replay.playing ? 1 : 0;
}

// The play's speed: 0, 1, 2 for 0.5, 1 and 2 steps a second, as + and - choose it.
EMSCRIPTEN_KEEPALIVE int pagePlaySpeed() {
  return viewerState.playSpeed;
}

EMSCRIPTEN_KEEPALIVE void pageSetPlaySpeed(int speed) {
  viewerState.playSpeed = std::clamp(speed, 0, PLAY_SPEED_COUNT - 1);
}

// The replay's steps as the page's table lists them (see stepTableText).
EMSCRIPTEN_KEEPALIVE const char* pageStepTable() {
  static std::string text;
  text = stepTableText(stepTable(triangulationRecord));
  return text.c_str();
}

// The page's button Pogodi uho: the prediction mode's first question, as z asks it.
EMSCRIPTEN_KEEPALIVE void pageStartPrediction() {
  startPrediction();
  markPictureChanged();  // from the page, not through an input callback
}

// The prediction mode's score so far as its caption words it ("rezultat: X od Y
// tocno"), or an empty text outside the mode.
EMSCRIPTEN_KEEPALIVE const char* pagePredictionScore() {
  static std::string text;
  const PredictionState& prediction = viewerState.prediction;
  text = prediction.active ? scoreLine(predictionScore(triangulationRecord, prediction)) : "";
  return text.c_str();
}

// Whether the prediction mode shows its score, the end of its questions.
EMSCRIPTEN_KEEPALIVE int pagePredictionDone() {
  const PredictionState& prediction = viewerState.prediction;
  return prediction.active && prediction.onScore(triangulationRecord) ? 1 : 0;
}

// The page's Preuzmi SVG: the next frame writes itself as SVG, as s asks.
EMSCRIPTEN_KEEPALIVE void pageRequestSvg() {
  viewerState.svgRequested = true;
  markPictureChanged();  // asked by a button, not through an input callback
}

// The page's Ispis: the handout's pages as SVG documents, each ended by a form feed,
// from the same writer and figures as the desktop's --handout.
EMSCRIPTEN_KEEPALIVE const char* pageHandout() {
  static std::string text;
  text.clear();
  for (const Figure& page : handoutPages(lastOutput)) {
    text += figureSvg(page) + "\f";
  }
  return text.c_str();
}

// The bytes the program's heap holds, for the page's check that runs leave nothing.
EMSCRIPTEN_KEEPALIVE int pageHeapInUse() {
  return static_cast<int>(mallinfo().uordblks);
}

}  // extern "C"
