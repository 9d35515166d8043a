#pragma once

#include "geometry/primitives.h"
#include "scene/scene.h"
#include "viewer/frame/frame_list.h"

// The scene's primitives as items in the plane, each in its colour code's colour; a
// code outside 0..9 keeps the colour in force, which `current` follows.

void circleItem(Frame& f, Circle c, Rgb& current);
void lineItem(Frame& f, Line l, Rgb& current);
void segmentItem(Frame& f, Segment s, Rgb& current);  // the line, its ends as 4-pixel dots
void pointItem(Frame& f, Point p, Rgb& current);      // a 4-pixel dot

// The whole scene: every circle, then every line, every segment, every point.
void sceneItems(Frame& f, const Scene& scene);

// The same in high contrast: darker colours, wide lines, every vertex a round dot in a
// white ring.
void sceneItemsHighContrast(Frame& f, const Scene& scene);
