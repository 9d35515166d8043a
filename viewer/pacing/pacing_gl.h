#pragma once

// The continuous redraw paced to at most one frame every FRAME_INTERVAL, so that a
// window nobody touches costs little. Outside the event loop (when startFramePacing
// was never called) every frame is drawn at once.

// Asks Mesa's software renderer to rasterise on the drawing thread itself, with no
// threads of its own, unless the user set LP_NUM_THREADS: for a picture this small its
// threads cost more than they give. Must run before the window opens; a hardware driver
// ignores the variable.
void useNoRasterThreads();

// Starts pacing the frames of the current window's context: asks the driver for a swap
// interval of 1 where it offers one, and lets the first frame be drawn at once.
// TRIANGULATE_UNPACED=1 leaves the redraw unpaced, for comparing the two.
void startFramePacing();

// Called at the start of every frame. Waits until the next frame is due and answers
// true; answers false at once when a window event arrives first, so that the event is
// handled and the frame that shows it is drawn at the due time.
bool frameDue();
