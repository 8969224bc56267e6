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
    // The shared zone of the world's locale data the zone keeps time with at
    // that moment ("America_Central" for Chicago and Winnipeg), under which
    // the names of zones are given; "" for a zone without one then (UTC, a
    // rule of the TZ variable, any zone before 1970).
    static std::string metazone(const std::string& timeZoneId, TimePoint at);
};

} // namespace platform
