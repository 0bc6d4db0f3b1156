#pragma once

#include <algorithm>
#include <vector>

// The middle of the timed runs, which one slow run on a busy machine does not move.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
