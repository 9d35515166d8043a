#include "viewer/window.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <csignal>

#include "scene/triangulation_record.h"
#include "viewer/callbacks_gl.h"
#include "viewer/camera/camera_gl.h"
#include "viewer/draw/colours.h"
#include "viewer/frame_gl.h"
#include "viewer/pacing/pacing_gl.h"
#include "viewer/play_gl.h"
#include "viewer/replay/step_contents.h"
#include "viewer/viewer_state.h"

namespace {

// An input callback followed by a frame: whatever it did (a key that only some later
// binding gives a meaning, a click, a drag step, a new size), the picture may have
// changed, so none of them has to ask for the frame that shows it.
template <auto callback>
struct ThenDraw;

template <typename... Args, void (*callback)(Args...)>
struct ThenDraw<callback> {
  static void call(Args... args) {
    callback(args...);
    markPictureChanged();
  }
};

}  // namespace

void openWindow(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);  // 18: RGBA, double-buffered, depth
  glutInitWindowSize(1024, 700);
  glutInitWindowPosition(100, 50);
  glutCreateWindow("Geometrija - prikaz zadatka");
  glClearColor(BACKGROUND_COLOUR.r, BACKGROUND_COLOUR.g, BACKGROUND_COLOUR.b, 0);
}

void registerCallbacks() {
  glutDisplayFunc(display);
  glutIdleFunc(display);
  glutMouseFunc(ThenDraw<mouse>::call);
  glutMotionFunc(ThenDraw<motion>::call);
  glutReshapeFunc(ThenDraw<reshape>::call);
  glutKeyboardFunc(ThenDraw<keyboard>::call);
  glutSpecialFunc(ThenDraw<specialKey>::call);
}

void startViewer(int argc, char** argv) {
  useNoRasterThreads();
  openWindow(argc, argv);
  // A message the window writes to standard error (a pipe whose reader has gone) must
  // not end it; the console phase before keeps the default, as a command in a pipeline.
  std::signal(SIGPIPE, SIG_IGN);
  placeView();
  startFramePacing();
  registerCallbacks();
  announceKeys();
  glutMainLoop();
}

void showNewPolygon(bool keepView) {
  if (keepView) {
    ReplayState& replay = viewerState.replay;
    replay.step = std::min(replay.step, stepCount(triangulationRecord) - 1);
    if (viewerState.prediction.active) {
      // Its questions and answers were the old polygon's: the new one's picture.
      viewerState.prediction = PredictionState{};
      replay = ReplayState{};
    }
    replay.playing = replay.playing && replay.step < stepCount(triangulationRecord) - 1;
  } else {
    // A picture asked for (PNG or SVG) is still taken: of the new polygon, by the next
    // frame; the play's speed stays as chosen.
    const bool pictureRequested = viewerState.pictureRequested;
    const bool svgRequested = viewerState.svgRequested;
    const int playSpeed = viewerState.playSpeed;
    resetViewerState();
    viewerState.pictureRequested = pictureRequested;
    viewerState.svgRequested = svgRequested;
    viewerState.playSpeed = playSpeed;
    resetView();
  }
  followPlay();          // a play of the polygon before ends with it
  markPictureChanged();  // a new picture, and no input callback to tell the frame
}
