/* What bench/frame_probe.c publishes, in the mapped file named by PROBE_SHARE, while
 * the program runs: counts, and times on CLOCK_MONOTONIC in nanoseconds. A "carried"
 * frame is one that began (glClear) after a redraw was asked for (glutPostRedisplay),
 * so it is the first to show what an event changed. */
#pragma once

struct ProbeShare {
  long long frames;        /* buffer swaps so far */
  long long requests;      /* redraw requests so far (one per drag step handled) */
  long long carried;       /* carried frames so far */
  long long carriedSwapNs; /* when the last carried frame's swap returned */
};
