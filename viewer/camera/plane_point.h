#pragma once

// The picture's plane (z = 0) and the window, through the matrices the picture is drawn
// with (column-major, as GL keeps them) and the viewport, in GL's window coordinates (y
// upwards). The plane's map to the window is a projective map of the plane; its inverse
// is a 2 x 2 system, solved here in double, so that the mouse finds the plane at every
// scale a float view can show (inverting the whole 4 x 4 matrix, as gluUnProject does,
// fails in a float GLU at 1e8 and 1e-5).

// The plane point under window position (winX, winY); false when there is none (the
// plane seen edge-on, behind the eye, or a result beyond double's range).
bool planePointUnder(const double modelView[16], const double projection[16], const int viewport[4],
                     double winX, double winY, double& planeX, double& planeY);
