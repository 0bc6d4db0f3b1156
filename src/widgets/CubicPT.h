#pragma once

// Pan and tilt in degrees on a cubic panorama stored as a strip of six square faces
// (front, right, back, left, up, down), the face size being the image's shorter side and
// the strip running along its longer side. Pan is in 0..360, tilt in -90..90.
void calCubicPointPT(double x, double y, int imageWidth, int imageHeight, double& pan,
                     double& tilt);
// The same for the centre of a rectangle on the strip.
void calCubicPT(int x, int y, int w, int h, int imageWidth, int imageHeight, double& pan,
                double& tilt);
