#pragma once

// The perspective's near and far planes for a scene cameraDistance in front of the eye.
struct ClipPlanes {
  double nearPlane = 1;
  double farPlane = 1000;
};

// 1 and 1000 wherever the scene lies between them. A nearer scene gets half its
// distance as the near plane, a farther one twice its distance as the far plane, so no
// scene is clipped away whole. In double: twice a float distance can pass the float
// range. A distance that is not a positive finite number keeps 1 and 1000.
ClipPlanes clipPlanes(float cameraDistance);
