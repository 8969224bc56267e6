#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A time-zone rule written as the C library reads the TZ variable when it
// names no zone file: "std offset [dst [offset] [,start[/time],end[/time]]]",
// for example "CST6CDT,M3.2.0,M11.1.0", "JST-9" or "<+0330>-3:30".
//
// Offsets are written west of Greenwich positive ("CST6" is six hours behind
// UTC); the fields below hold them the other way round, as seconds to add to
// UTC. A daylight offset defaults to one hour ahead of standard time, and a
// daylight name without dates uses the C library's default dates,
// M3.2.0,M11.1.0 at 02:00.
class PosixTimeZone {
public:
    // When daylight time starts or ends in a year, in the local time then in
    // force ("/time", 02:00 unless given; -167 to 167 hours).
    struct Transition {
        enum class Kind {
            julianNoLeap,  // "Jn": day n of 1...365, February 29 never counted
            dayOfYear,     // "n": day n of 0...365, February 29 counted
            monthWeekDay,  // "Mm.w.d": weekday d (0 = Sunday) of week w (5 = last) of month m
        };
        Kind kind = Kind::monthWeekDay;
        int day = 0;  // Jn and n
        int month = 0;
        int week = 0;
        int weekday = 0;
        int secondsOfDay = 2 * 3600;
    };

    struct Daylight {
        std::string name;
        int utcOffsetSeconds = 0;
        Transition start;
        Transition end;
    };

    // nullopt when the text is not such a rule as a whole.
    static std::optional<PosixTimeZone> parse(std::string_view text);

    std::string standardName;
    int standardUtcOffsetSeconds = 0;
    std::optional<Daylight> daylight;
};

} // namespace platform
