#pragma once

// Private to Platform/Text: conversions between our public types and ICU's.
// Only Platform/Text sources include this header.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {

class IcuBridge {
public:
    static icu::UnicodeString toUnicode(std::string_view utf8);
    static std::string toUTF8(const icu::UnicodeString& text);

    // Milliseconds since 1970, ICU's UDate.
    static double toUDate(TimePoint time);
    static TimePoint fromUDate(double udate);

    // "en_US", "en_US@calendar=japanese"; a given calendar ("gregorian",
    // "iso8601", ...) replaces any calendar keyword of the identifier.
    static icu::Locale makeLocale(const std::string& localeId, const std::optional<std::string>& calendar);
    // A zone name ICU knows ("America/Chicago"), else a rule in the form of the
    // TZ variable ("CST6CDT,M3.2.0,M11.1.0", see PosixTimeZone). Anything else
    // gives ICU's "Etc/Unknown" zone, which behaves as UTC.
    static std::unique_ptr<icu::TimeZone> makeTimeZone(const std::string& timeZoneId);
};

} // namespace platform
