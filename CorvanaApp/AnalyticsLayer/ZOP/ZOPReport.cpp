#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPReport.hpp"

#include "Platform/Text/DateFormatter.hpp"

namespace veltro {

std::string zopTimeText(platform::TimePoint time) {
    platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ssSSSZ", "en_US_POSIX",
                                      platform::Clock::current()->timeZoneId(), "gregorian");
    return formatter.format(time);
}

} // namespace veltro
