#pragma once

#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {
class DateFormatter;
}

namespace kzq {

// Date text of the framework's log lines.
class KZQUtils {
public:
    // One formatter for the process: the device's locale and time zone at
    // first use, pattern "yyyy-MM-dd HH:mm:ss Z".
    static const platform::DateFormatter& dateFormatter();
    // "(null)" for no date; otherwise the whole seconds since 1970, a line
    // break or a blank, and the formatted date in parentheses:
    // "90 (1970-01-01 00:01:30 +0000)".
    static std::string formatDate(const std::optional<platform::TimePoint>& date, bool useLineBreak);
    static std::string formatDate(const std::optional<platform::TimePoint>& date) { return formatDate(date, false); }
};

} // namespace kzq
