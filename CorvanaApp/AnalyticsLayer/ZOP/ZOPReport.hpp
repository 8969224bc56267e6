#pragma once

#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace veltro {

// One click report handed to the click-report channel.
struct ZOPReport {
    std::string id;
    platform::TimePoint time;
    std::string action;
    // "app" for application reports; anything else is a promotion report.
    std::string reportType;
    std::string target;
    std::string slot;
};

// The report's moment as the click-report service reads it
// ("2019-09-19T14:03:27123-0500"): Gregorian calendar, POSIX digits, the
// device's time zone.
std::string zopTimeText(platform::TimePoint time);

} // namespace veltro
