#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPReport.hpp"

#include "Platform/Text/DateFormatter.hpp"

#include <optional>
#include <utility>

namespace veltro {

std::string zopTimeText(platform::TimePoint time) {
    // A formatter per thread rather than one shared formatter. Making a
    // formatter costs far more than formatting: each thread keeps the
    // one it made for the time zone of the last call. The device's zone, but
    // not its locale or calendar: the service reads a Gregorian date in ASCII
    // digits, which a Buddhist-calendar or Arabic-digit desktop would not write.
    thread_local std::optional<std::pair<std::string, platform::DateFormatter>> kept;
    std::string zone = platform::Clock::current()->timeZoneId();
    if (!kept || kept->first != zone) {
        platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ssSSSZ", "en_US_POSIX", zone, "gregorian");
        kept.emplace(std::move(zone), std::move(formatter));
    }
    return kept->second.format(time);
}

} // namespace veltro
