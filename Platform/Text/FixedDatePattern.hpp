#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {

// A date pattern of numbers, literal text and numeric zone offsets only
// ("yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX", "M/d/yy", "h:mm a" with its markers
// given), in a locale that writes such a date the same everywhere: Latin
// digits and the Gregorian calendar (English, Spanish, "en_US_POSIX").
// Such a date is written and read here by arithmetic, the locale's data left
// unloaded. Only the plain cases are taken: a date out of 1600...9999, an
// offset of odd seconds, or a text not in the pattern's exact shape is
// answered with nullopt, for the full formatter to handle as it always has.
class FixedDatePattern {
public:
    // nullopt when the pattern or the locale is not of that kind.
    static std::optional<FixedDatePattern> make(std::string_view pattern,
                                                std::string_view localeId,
                                                const std::optional<std::string>& calendar);

    // The AM (0) or PM (1) marker "a" writes; a pattern with a marker is
    // written here only once both are given.
    void setMarker(int index, std::string marker);

    // The text of `time` where the zone is `offsetSeconds` east of UTC.
    std::optional<std::string> format(TimePoint time, int offsetSeconds) const;
    // The instant a text of the pattern's exact shape names: numbers of their
    // fields' full width, literals as written, an offset "+HHmm" ("Z" and
    // "+HH:mm" for "XXXXX"), within range. `offsetSeconds` is the zone's,
    // used when the pattern has no offset field; nullopt for a zone whose
    // offset changes (the full formatter reads those).
    std::optional<TimePoint> parse(std::string_view text, std::optional<int> offsetSeconds) const;

private:
    enum class Field { literal, year, month, day, hour23, hour12, hour24, hour11, minute, second, fraction, marker,
                       offset };
    struct Token {
        Field field = Field::literal;
        int count = 0;
        std::string text;  // literal
        // offset: "Z" for UTC (X, ZZZZZ); a colon between hours and minutes
        // (XXX, XXXXX); the hours alone when the minutes are zero (X).
        bool zForUtc = false;
        bool colon = false;
        bool hoursOnly = false;
    };

    bool readable() const;

    std::vector<Token> tokens_;
    std::optional<std::string> markers_[2];
    bool hasOffset_ = false;
    bool hasMarker_ = false;
};

} // namespace platform
