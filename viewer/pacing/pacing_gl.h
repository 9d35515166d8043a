#pragma once

// The redraw on demand: a frame is drawn at the start, after an input callback (which
// may have changed the picture), after the window was exposed or resized, and after
// markPictureChanged; otherwise the window waits for the next event and draws nothing,
// so that a window nobody touches costs nothing. Frames begin at most once every
// FRAME_INTERVAL. Outside the event loop (when startFramePacing was never called) every
// frame is drawn at once.

// Asks Mesa's software renderer to rasterise on the drawing thread itself, with no
// threads of its own, unless the user set LP_NUM_THREADS: for a picture this small its
// threads cost more than they give. Must run before the window opens; a hardware driver
// ignores the variable.
void useNoRasterThreads();

// Starts pacing the frames of the current window's context: asks the driver for a swap
// interval of 1 where it offers one, starts watching the window for exposures and
// resizes, and lets the first frame be drawn at once. TRIANGULATE_UNPACED=1 leaves the
// redraw unpaced instead, every call drawing, for measuring what a frame costs.
void startFramePacing();

// The picture may have changed: the next frame is drawn. This is the one way to ask for
// a frame. Every input callback the window registers (viewer/window.cpp) does this
// after it has run, whatever it did, so only a change that comes from elsewhere (the
// page's new polygon, a step chosen in its table) calls it. The one other request, the
// mouse callbacks' glutPostRedisplay after a press, a release or a drag step
// (input/mouse_gl.cpp), is theirs as the window's mouse has always had it; the frame it
// asks for is the one this already allows.
void markPictureChanged();

// Called at the start of every frame. Waits until a frame is needed and may begin, and
// answers true; answers false when a window event arrives first, so that the event is
// handled before the frame that shows it (and after a second with nothing to do, so
// that the event loop keeps turning).
bool frameDue();

// The play's timer: onTime runs once, in the event loop, after the given milliseconds;
// setting it again replaces a timer still to come, and clearing it drops that one.
// While it is set, the wait between frames ends when it is due, so that the step it
// brings is drawn on time, and the window draws nothing else meanwhile.
void setStepTimer(int milliseconds, void (*onTime)());
void clearStepTimer();
bool stepTimerSet();
