#pragma once

#include <chrono>

#include "Platform/Dispatch/Clock.hpp"

namespace testsupport {

// The instant of a UTC calendar date and time of day.
inline platform::TimePoint utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    using namespace std::chrono;
    return time_point_cast<microseconds>(sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} +
                                         milliseconds{ms});
}

} // namespace testsupport
