#pragma once

#include "Platform/Dispatch/Clock.hpp"

#include <memory>
#include <string>

namespace veltro {

// The period in which one plan was in effect: the effective and expiration
// dates that the usage answer gives the plan's items, as texts and as dates.
class PlanUsageSpan {
public:
    // Nothing when either text is not a "yyyy-MM-dd" date.
    static std::shared_ptr<PlanUsageSpan> make(const std::string& startDate, const std::string& endDate);

    PlanUsageSpan(std::string startDateString, std::string endDateString, platform::TimePoint startDate,
                  platform::TimePoint endDate);

    std::string startDateString;
    std::string endDateString;
    // The first moment of each day in the device's time zone.
    platform::TimePoint startDate;
    platform::TimePoint endDate;
};

} // namespace veltro
