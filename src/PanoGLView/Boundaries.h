#pragma once

// 6000 marks an open side of a range; no other value does.
constexpr double kOpenBound = 6000.0;

// A view (pan, tilt, field of view in degrees) or a change to be added to one.
struct CPosition
{
    double pan = 0.0;
    double tilt = 0.0;
    double fov = 0.0;
};

// Tilt or field-of-view range, both ends inclusive.
class CAngleRange
{
public:
    CAngleRange(double minValue = kOpenBound, double maxValue = kOpenBound)
        : min(minValue), max(maxValue)
    {
    }
    bool inRange(const double& v) const;
    CAngleRange getBorders(const CAngleRange& other) const;

    double min;
    double max;
};

// Pan range in -180..180, ends excluded; a minimum not below the maximum wraps through 180.
class CPanRange
{
public:
    CPanRange(double minValue = kOpenBound, double maxValue = kOpenBound)
        : min(minValue), max(maxValue)
    {
    }
    bool inRange(const double& v) const;
    CPanRange getBorders(const CPanRange& other) const;

    double min;
    double max;
};

class CBoundaries
{
public:
    CBoundaries() = default;
    // Pan comes first here although it is the second member.
    CBoundaries(const CPanRange& panRange, const CAngleRange& tiltRange,
                const CAngleRange& fovRange)
        : tilt(tiltRange), pan(panRange), fov(fovRange)
    {
    }

    CAngleRange tilt;
    CPanRange pan;
    CAngleRange fov;
};
