#pragma once

#include "platform/clock.h"

#include <algorithm>
#include <vector>

namespace zmr::bench {

inline double Seconds(Micros duration)
{
    return std::chrono::duration<double>(duration).count();
}

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The median time of several runs, in seconds.
inline double MedianSeconds(int runs, const std::function<void()>& work)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const Stopwatch watch;
        work();
        seconds.push_back(Seconds(watch.Elapsed()));
    }
    return Median(seconds);
}

} // namespace zmr::bench
