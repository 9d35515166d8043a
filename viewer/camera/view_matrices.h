#pragma once

#include "scene/scene.h"

// The matrices a picture is drawn with, as GL holds them (column-major), with no GL
// context needed: what the writers that make a picture without a window project with.
struct ViewMatrices {
  int viewport[4] = {0, 0, 0, 0};
  double modelView[16] = {};
  double projection[16] = {};
};

// Where scene point (x, y, z) lands in the window, as gluProject computes it (the same
// steps in double); false where it has no place (w = 0).
bool projectPoint(const ViewMatrices& m, double x, double y, double z, double& winX, double& winY,
                  double& winZ);

// The first view of a scene with these corners in a width x height window, as the
// window's start and its first reshape leave GL's matrices (in GL's floats).
ViewMatrices firstViewMatrices(Point minCorner, Point maxCorner, int width, int height);

// The view f gives: the camera on the polygon's own bounding box (fitCamera); the first
// view where the scene has no segment.
ViewMatrices fittedViewMatrices(const Scene& scene, int width, int height);

// The same matrices with the picture squashed below a strip of stripPixels at the top.
ViewMatrices squashedMatrices(const ViewMatrices& m, int stripPixels);
