/*
 * Tests an angle against a range and subtracts one range from another end by end, treating pan as
 * a circle.
 */
#include "PanoGLView/Boundaries.h"

bool CAngleRange::inRange(const double& v) const
{
    if (max != kOpenBound && v > max)
        return false;
    return min == kOpenBound || v >= min;
}

CAngleRange CAngleRange::getBorders(const CAngleRange& other) const
{
    return CAngleRange(min - other.min, max - other.max);
}

bool CPanRange::inRange(const double& v) const
{
    if (max > min)
        return min < v && v < max;
    return (-180.0 < v && v < max) || (v < 180.0 && v > min);
}

CPanRange CPanRange::getBorders(const CPanRange& other) const
{
    double dMin = min - other.min;
    double dMax = max - other.max;
    // Exactly one of the two wrapping through 180: correct one side by a full turn.
    if ((min > max) != (other.min > other.max))
    {
        // 100..-100 less 110..150 starts as -10 and -250; since 110 exceeds 100 the upper end
        // becomes 110, the way from 150 through 180 to -100.
        if (other.min > min)
            dMax += 360.0;
        else
            dMin -= 360.0;
    }
    return CPanRange(dMin, dMax);
}
