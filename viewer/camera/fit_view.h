#pragma once

#include "scene/scene.h"
#include "viewer/camera/view_math.h"

// Share of the window's height or width that a fitted polygon fills.
constexpr double FIT_SHARE = 0.9;

// The camera that shows the bounding box of the scene's segments (the polygon's own,
// not the corners the first view starts from) centred and filling FIT_SHARE of a
// window with the given aspect, in the 60-degree perspective the window uses. Ends
// that are not finite take no part; false, and camera untouched, when no end is left.
bool fitCamera(const Scene& scene, float aspect, Camera& camera);
