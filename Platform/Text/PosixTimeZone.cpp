/*
 * Parses a TZ rule in one pass from left to right, with no backtracking. PosixTimeZone::parse sets
 * the order of the parts and asks a Cursor for each; the Cursor moves past what it accepts and
 * gives nothing on the first part that does not fit. Every such failure makes the whole parse
 * fail, because the position after it is not meaningful. Signs are turned from the written
 * west-positive form to seconds added to UTC in parse, not in the Cursor.
 */
#include "Platform/Text/PosixTimeZone.hpp"

namespace platform {
namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    bool take(char c) {
        // peek() gives '\0' at the end as well as for a real NUL in the text; the atEnd() test
        // keeps at_ from passing the end.
        if (peek() != c || atEnd()) return false;
        ++at_;
        return true;
    }

    // A zone name: three or more letters, or "<...>" holding three or more
    // letters, digits, "+" or "-".
    std::optional<std::string> name() {
        const std::size_t begin = at_;
        if (take('<')) {
            while (!atEnd() && (isAlnum(peek()) || peek() == '+' || peek() == '-')) ++at_;
            // The 1 is the opening bracket: for "<+0330>" at_ is 6 past begin here, so the length
            // is 5 and the name comes back without its brackets.
            const std::size_t length = at_ - begin - 1;
            if (length < 3 || !take('>')) return std::nullopt;
            return std::string(text_.substr(begin + 1, length));
        }
        while (!atEnd() && isAlpha(peek())) ++at_;
        if (at_ - begin < 3) return std::nullopt;
        return std::string(text_.substr(begin, at_ - begin));
    }

    // [+-]hh[:mm[:ss]] in seconds, hours at most `maxHours`.
    std::optional<int> duration(int maxHours) {
        int sign = 1;
        if (take('-')) {
            sign = -1;
        } else {
            take('+');
        }
        // Three digits are needed for transition times of up to 167 hours; maxHours sets the
        // tighter limit for zone offsets.
        auto hours = number(3);
        if (!hours || *hours > maxHours) return std::nullopt;
        int seconds = *hours * 3600;
        if (take(':')) {
            auto minutes = number(2);
            if (!minutes || *minutes > 59) return std::nullopt;
            seconds += *minutes * 60;
            if (take(':')) {
                auto secs = number(2);
                if (!secs || *secs > 59) return std::nullopt;
                seconds += *secs;
            }
        }
        // The sign covers the whole sum, minutes and seconds included: "-3:30" is -(10800 + 1800)
        // = -12600.
        return sign * seconds;
    }

    // Jn, n or Mm.w.d, then an optional "/time".
    std::optional<PosixTimeZone::Transition> transition() {
        using Kind = PosixTimeZone::Transition::Kind;
        PosixTimeZone::Transition t;
        if (take('J')) {
            auto day = number(3);
            if (!day || *day < 1 || *day > 365) return std::nullopt;
            t.kind = Kind::julianNoLeap;
            t.day = *day;
        } else if (take('M')) {
            // A month may have one or two digits, while week and weekday take exactly one, so
            // "M3.2.0" and "M03.2.0" read the same.
            auto month = number(2);
            if (!month || *month < 1 || *month > 12 || !take('.')) return std::nullopt;
            auto week = number(1);
            if (!week || *week < 1 || *week > 5 || !take('.')) return std::nullopt;
            auto weekday = number(1);
            if (!weekday || *weekday > 6) return std::nullopt;
            t.kind = Kind::monthWeekDay;
            t.month = *month;
            t.week = *week;
            t.weekday = *weekday;
        } else {
            auto day = number(3);
            if (!day || *day > 365) return std::nullopt;
            t.kind = Kind::dayOfYear;
            t.day = *day;
        }
        if (take('/')) {
            // Without a "/time" the default of 7200 seconds stays. The time may be negative or
            // beyond 24 hours, which moves the change to another day.
            auto time = duration(167);
            if (!time) return std::nullopt;
            t.secondsOfDay = *time;
        }
        return t;
    }

private:
    static bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isAlnum(char c) { return isAlpha(c) || isDigit(c); }

    // One to `maxDigits` decimal digits.
    std::optional<int> number(std::size_t maxDigits) {
        const std::size_t begin = at_;
        int value = 0;
        while (!atEnd() && isDigit(peek()) && at_ - begin < maxDigits) {
            value = value * 10 + (peek() - '0');
            ++at_;
        }
        // A digit left over after maxDigits is an error, not the start of the next part: number(2)
        // refuses "123" instead of reading 12. The digit limit also keeps value far from
        // overflowing.
        if (at_ == begin || (!atEnd() && isDigit(peek()))) return std::nullopt;
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

PosixTimeZone::Transition monthWeekDay(int month, int week, int weekday) {
    PosixTimeZone::Transition t;
    t.kind = PosixTimeZone::Transition::Kind::monthWeekDay;
    t.month = month;
    t.week = week;
    t.weekday = weekday;
    return t;
}

} // namespace

std::optional<PosixTimeZone> PosixTimeZone::parse(std::string_view text) {
    Cursor cursor(text);
    PosixTimeZone zone;
    auto standardName = cursor.name();
    if (!standardName) return std::nullopt;
    auto standardOffset = cursor.duration(24);
    if (!standardOffset) return std::nullopt;
    zone.standardName = std::move(*standardName);
    // Written offsets count west as positive, so the sign flips: "CST6" gives -21600 and "JST-9"
    // gives 32400.
    zone.standardUtcOffsetSeconds = -*standardOffset;
    if (cursor.atEnd()) {
        return zone;
    }

    Daylight daylight;
    auto daylightName = cursor.name();
    if (!daylightName) return std::nullopt;
    daylight.name = std::move(*daylightName);
    // Stands unless an offset follows the name: "CST6CDT" gives -21600 + 3600 = -18000.
    daylight.utcOffsetSeconds = zone.standardUtcOffsetSeconds + 3600;
    // A comma here starts the dates, so only other text is read as an offset.
    if (!cursor.atEnd() && cursor.peek() != ',') {
        auto offset = cursor.duration(24);
        if (!offset) return std::nullopt;
        daylight.utcOffsetSeconds = -*offset;
    }
    if (cursor.atEnd()) {
        // Second Sunday of March to first Sunday of November, each at the default 02:00.
        daylight.start = monthWeekDay(3, 2, 0);
        daylight.end = monthWeekDay(11, 1, 0);
    } else {
        if (!cursor.take(',')) return std::nullopt;
        auto start = cursor.transition();
        if (!start || !cursor.take(',')) return std::nullopt;
        auto end = cursor.transition();
        // Text left after the second date refuses the whole rule.
        if (!end || !cursor.atEnd()) return std::nullopt;
        daylight.start = *start;
        daylight.end = *end;
    }
    zone.daylight = std::move(daylight);
    return zone;
}

} // namespace platform
