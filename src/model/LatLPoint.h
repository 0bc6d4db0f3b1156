#pragma once

// A polygon point on the online map.
struct LatLPoint
{
    double m_dLng = 0.0;
    double m_dLat = 0.0;

    bool operator==(const LatLPoint& other) const
    {
        return m_dLng == other.m_dLng && m_dLat == other.m_dLat;
    }
};
