#include "viewer/replay/selection_gl.h"

#include "viewer/camera/camera_gl.h"
#include "viewer/draw/immediate_gl.h"
#include "viewer/draw/labels.h"
#include "viewer/input/picking.h"
#include "viewer/replay/selection.h"

bool selectReplayVertexAt(ReplayState& replay, const TriangulationRecord& record, int stripPixels,
                          int x, int y) {
  if (!replay.active || !showsEarFlags(record, replay.step)) {
    return false;
  }
  // Through the matrices the replay draws with: squashed below the caption.
  const ViewMatrices m = shownMatrices(stripPixels);
  std::vector<WindowPoint> points;
  for (const Point& p : selectablePoints(record, replay.step)) {
    WindowPoint w;
    if (gluProject(p.x, p.y, p.z, m.modelView, m.projection, m.viewport, &w.x, &w.y, &w.depth) !=
        GL_TRUE) {
      w.depth = -1;
    }
    points.push_back(w);
  }
  // The click's pixel centre, y upwards as GL counts.
  const int hit = vertexAt(points, x + 0.5, m.viewport[3] - 1 - y + 0.5);
  if (hit < 0 || hit == replay.selected) {
    return false;
  }
  replay.selected = hit;
  return true;
}
