#pragma once

#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {

// Offsets of a time zone from UTC.
class TimeZone {
public:
    // Seconds east of UTC (negative west of it) in the zone at that moment,
    // daylight saving included. An unknown zone behaves as UTC.
    static int secondsFromGMT(const std::string& timeZoneId, TimePoint at);
    // The device's zone (Clock::current()) now.
    static int currentSecondsFromGMT();
};

} // namespace platform
