#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Dispatch/Clock.hpp"

namespace kzq {

// The number texts the framework stores, sends and logs.
class KZQFormat {
public:
    // Fixed notation with `decimals` digits after the point ("%lf" is 6).
    static std::string fixed(double value, int decimals = 6);
    // The shortest text that reads back as the same number ("30", "0.5").
    static std::string number(double value);
    // Whole seconds since 1970, the fraction cut off toward zero.
    static std::int64_t wholeSeconds(platform::TimePoint date);
    static double seconds(platform::TimePoint date);
    static platform::TimePoint dateFromSeconds(double seconds);

    // The number at the start of the text, as the phone's string-to-number
    // reading does it: leading white space skipped, the longest number taken,
    // the rest ignored; 0 when the text starts with no number.
    static double leadingDouble(std::string_view text);
    static long long leadingInteger(std::string_view text);
};

} // namespace kzq
