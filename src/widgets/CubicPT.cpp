/*
 * Turns a position on the strip into a viewing direction: the long coordinate picks the face, the
 * remainder becomes a 3D vector, and two arctangents give the angles. The rectangle version passes
 * its centre on.
 */
#include "widgets/CubicPT.h"

#include <algorithm>
#include <cmath>

void calCubicPointPT(double x, double y, int imageWidth, int imageHeight, double& pan,
                     double& tilt)
{
    const int face = std::min(imageWidth, imageHeight);
    // With no usable face size, pan and tilt keep the caller's values.
    if (face <= 0)
        return;
    const bool horizontal = imageWidth >= imageHeight;
    const double along = horizontal ? x : y;
    const double across = horizontal ? y : x;
    const int index = std::clamp(static_cast<int>(along / face), 0, 5);
    // Face coordinates in -1..1, u to the right and v downwards as the face is seen.
    const double u = 2.0 * (along - index * face) / face - 1.0;
    const double v = 2.0 * across / face - 1.0;
    double dx = 0, dy = 0, dz = 0; // x right, y up, z forward
    // On a 600 x 100 strip, point (150, 50) gives index 1 and u = v = 0, so the vector is (1, 0,
    // 0): pan 90, tilt 0.
    switch (index)
    {
    case 0: dx = u; dy = -v; dz = 1; break;
    case 1: dx = 1; dy = -v; dz = -u; break;
    case 2: dx = -u; dy = -v; dz = -1; break;
    case 3: dx = -1; dy = -v; dz = u; break;
    case 4: dx = u; dy = 1; dz = v; break;
    default: dx = u; dy = -1; dz = -v; break;
    }
    const double degrees = 180.0 / 3.14159265358979323846;
    pan = std::atan2(dx, dz) * degrees;
    // The centre of face 3 comes out as -90 and becomes 270.
    if (pan < 0)
        pan += 360.0;
    tilt = std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * degrees;
}

void calCubicPT(int x, int y, int w, int h, int imageWidth, int imageHeight, double& pan,
                double& tilt)
{
    calCubicPointPT(x + w / 2, y + h / 2, imageWidth, imageHeight, pan, tilt);
}
