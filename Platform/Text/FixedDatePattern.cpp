/*
 * Splits a date pattern of numbers, literal text, UTC offsets and AM/PM markers into tokens, then
 * writes or reads dates by walking those tokens with plain calendar arithmetic. make() builds the
 * token list once, and format() and parse() follow it in order, while parse() first asks
 * readable() whether every field has a fixed width. A nullopt from make(), format() or parse()
 * means the case is not handled here, and DateFormatter then turns to ICU's formatter. Refusing is
 * therefore harmless, but a text or date returned here is final and has to equal ICU's. Where the
 * pattern has a marker field, setMarker() must have supplied both markers before format() can
 * write it.
 */
#include "Platform/Text/FixedDatePattern.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr int kFirstYear = 1600;  // well after the Julian calendar's end (1582)
// The bounds apply to the local year, in format() as in parse(), and keep each handled year at
// four digits.
constexpr int kLastYear = 9999;
constexpr int kLongestField = 9;
// A double, so that dividing by it keeps the fraction that std::floor in format() needs for dates
// before 1970.
constexpr double kMillisPerDay = 86'400'000;

// Plain ASCII ranges do not depend on the C locale, and the bytes of a multi-byte UTF-8 character
// count as no letter, so make() keeps them as literal text.
bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool asciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool asciiDigit(char c) { return c >= '0' && c <= '9'; }

// English and Spanish of any region, and "en_US_POSIX": Latin digits and the
// Gregorian calendar. An identifier with keywords ("@calendar=", "@numbers=")
// is not one of them.
bool latinGregorianLocale(std::string_view id) {
    // Matched whole, because its tail "_US_POSIX" fits neither region form below.
    if (id == "en_US_POSIX") return true;
    if (id.size() < 2 || (id.substr(0, 2) != "en" && id.substr(0, 2) != "es")) return false;
    if (id.size() == 2) return true;
    const std::string_view region = id.substr(2);
    // Two forms of region pass: two capitals ("es_MX") here and three digits ("es_419") below.
    // Anything longer, such as a script or a keyword, is left to ICU.
    if (region.size() == 3 && region[0] == '_') return asciiUpper(region[1]) && asciiUpper(region[2]);
    if (region.size() == 4 && region[0] == '_') {
        return asciiDigit(region[1]) && asciiDigit(region[2]) && asciiDigit(region[3]);
    }
    return false;
}

// Pads with zeros on the left and never shortens: 5 with two digits gives "05", 2027 with one
// digit gives "2027". Values must not be negative, as a minus sign would be counted as a digit.
void appendNumber(std::string& out, long long value, int minDigits) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// The number of exactly `width` ASCII digits at `at`, moving past them.
std::optional<int> readNumber(std::string_view text, std::size_t& at, int width) {
    // The subtraction is unsigned, so `at` must not lie beyond the end of the text. parse() keeps
    // to this by moving on only past characters it has matched.
    if (text.size() - at < static_cast<std::size_t>(width)) return std::nullopt;
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[at + static_cast<std::size_t>(i)];
        if (!asciiDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Moved only on success; a failed read leaves `at` where it was.
    at += static_cast<std::size_t>(width);
    return value;
}

} // namespace

// Reads the pattern once from left to right: "HH:mm 'h'" becomes an hour of count 2, the literal
// ":", a minute of count 2 and the literal " h". A letter or count whose text would depend on the
// locale's data ends the scan with nullopt.
std::optional<FixedDatePattern> FixedDatePattern::make(std::string_view pattern,
                                                       std::string_view localeId,
                                                       const std::optional<std::string>& calendar) {
    // The two calendars number years, months and days alike. They differ in their week rules, and
    // no week field is accepted below.
    if (calendar && *calendar != "gregorian" && *calendar != "iso8601") return std::nullopt;
    if (!latinGregorianLocale(localeId) || pattern.empty()) return std::nullopt;
    FixedDatePattern out;
    auto literal = [&out](std::string_view text) {
        // Neighbouring literal pieces join into one token, whether they were quoted or not.
        if (out.tokens_.empty() || out.tokens_.back().field != Field::literal) out.tokens_.push_back({});
        out.tokens_.back().text += text;
    };
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            // A doubled quote has to be tested before a single one: it stands for one quote
            // character inside and outside quotes and leaves `quoted` as it was. "'o''clock'"
            // gives "o'clock".
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                literal("'");
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (quoted || !asciiLetter(c)) {
            literal(pattern.substr(i, 1));
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < pattern.size() && pattern[end] == c) ++end;
        const int count = static_cast<int>(end - i);
        i = end;
        if (count > kLongestField) return std::nullopt;
        Token token;
        token.count = count;
        const bool upToTwo = count <= 2;
        switch (c) {
        case 'y': token.field = Field::year; break;
        case 'M':
        case 'L':
            if (!upToTwo) return std::nullopt;  // a month by name
            token.field = Field::month;
            break;
        case 'd': token.field = Field::day; break;
        case 'H': token.field = Field::hour23; break;
        case 'h': token.field = Field::hour12; break;
        case 'k': token.field = Field::hour24; break;
        case 'K': token.field = Field::hour11; break;
        case 'm': token.field = Field::minute; break;
        case 's': token.field = Field::second; break;
        case 'S': token.field = Field::fraction; break;
        case 'a':
            if (count > 3) return std::nullopt;  // the wide and narrow markers are the locale's
            token.field = Field::marker;
            out.hasMarker_ = true;
            break;
        case 'Z':
            if (count == 4) return std::nullopt;  // "GMT-06:00", in the locale's words
            token.field = Field::offset;
            // Five letters write "Z" for UTC and "-06:00" elsewhere; one to three write "+0000"
            // and "-0600".
            token.zForUtc = token.colon = count == 5;
            break;
        case 'X':
        case 'x':
            token.field = Field::offset;
            // Capital X writes a zero offset as "Z", small x as digits. For +05:30 a count of 2 or
            // 4 gives "+0530" and 3 or 5 gives "+05:30"; a count of 1 drops the minutes when they
            // are zero.
            token.zForUtc = c == 'X';
            token.colon = count == 3 || count == 5;
            token.hoursOnly = count == 1;
            if (count > 5) return std::nullopt;
            break;
        default: return std::nullopt;
        }
        if (!upToTwo && (token.field == Field::day || token.field == Field::hour23 || token.field == Field::hour12 ||
                         token.field == Field::hour24 || token.field == Field::hour11 ||
                         token.field == Field::minute || token.field == Field::second)) {
            return std::nullopt;
        }
        // Tells parse() that the text brings its own offset, so that the zone's is not needed.
        out.hasOffset_ = out.hasOffset_ || token.field == Field::offset;
        out.tokens_.push_back(std::move(token));
    }
    if (quoted) return std::nullopt;  // a quote left open is ICU's to judge
    return out;
}

void FixedDatePattern::setMarker(int index, std::string marker) {
    markers_[index == 0 ? 0 : 1] = std::move(marker);
}

std::optional<std::string> FixedDatePattern::format(TimePoint time, int offsetSeconds) const {
    // An offset with odd seconds cannot be written in hours and minutes. Both markers are required
    // even though one is written, since with just one replaced the other is still the locale's,
    // which ICU's formatter knows.
    if (offsetSeconds % 60 != 0 || (hasMarker_ && (!markers_[0] || !markers_[1]))) return std::nullopt;
    using namespace std::chrono;
    // Counted as ICU's calendar counts, in milliseconds held in a double, so
    // that a date far from 1970 rounds to the same millisecond.
    const double millis = static_cast<double>(time.time_since_epoch().count()) / 1000.0 + offsetSeconds * 1000.0;
    // Rounds down, not towards zero, so that times before 1970 fall on the right day: -1 ms gives
    // day -1 and 86,399,999 ms into it, which is 23:59:59.999 on 31 December 1969.
    const double dayNumber = std::floor(millis / kMillisPerDay);
    const auto ofDay = static_cast<std::int32_t>(millis - dayNumber * kMillisPerDay);
    const year_month_day date{sys_days{days{static_cast<long long>(dayNumber)}}};
    const int year = static_cast<int>(date.year());
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    const int hour = static_cast<int>(ofDay / 3'600'000);
    const int minute = static_cast<int>(ofDay / 60'000 % 60);
    const int second = static_cast<int>(ofDay / 1000 % 60);
    const int fraction = static_cast<int>(ofDay % 1000);
    std::string out;
    for (const auto& token : tokens_) {
        const int n = token.count;
        switch (token.field) {
        case Field::literal: out += token.text; break;
        case Field::year:
            // Two letters alone cut the year: 2027 is "27" for "yy", but "2027" for "y" and
            // "02027" for "yyyyy".
            if (n == 2) {
                appendNumber(out, year % 100, 2);
            } else {
                appendNumber(out, year, n);
            }
            break;
        case Field::month: appendNumber(out, static_cast<unsigned>(date.month()), n); break;
        case Field::day: appendNumber(out, static_cast<unsigned>(date.day()), n); break;
        case Field::hour23: appendNumber(out, hour, n); break;
        // Midnight is hour 0 here: it shows as 12 for h, 24 for k and 0 for K, while noon shows as
        // 12, 12 and 0.
        case Field::hour12: appendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n); break;
        case Field::hour24: appendNumber(out, hour == 0 ? 24 : hour, n); break;
        case Field::hour11: appendNumber(out, hour % 12, n); break;
        case Field::minute: appendNumber(out, minute, n); break;
        case Field::second: appendNumber(out, second, n); break;
        // Digits are cut, not rounded: 987 ms gives "9", "98", "987" and, for five letters,
        // "98700".
        case Field::fraction:
            // Written from the left: "S" tenths, "SS" hundredths, zeros past the milliseconds.
            appendNumber(out, n == 1 ? fraction / 100 : (n == 2 ? fraction / 10 : fraction), n > 3 ? 3 : n);
            if (n > 3) out.append(static_cast<std::size_t>(n - 3), '0');
            break;
        // Both markers are known to be set from the check at the top. Hour 12 is noon and takes
        // the second one.
        case Field::marker: out += *markers_[hour < 12 ? 0 : 1]; break;
        case Field::offset: {
            if (offsetSeconds == 0 && token.zForUtc) {
                out += 'Z';
                break;
            }
            // The sign is written apart from the digits, so the divisions work on a positive
            // number: -19800 gives "-", "05" and "30".
            const int magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
            out += offsetSeconds < 0 ? '-' : '+';
            appendNumber(out, magnitude / 3600, 2);
            if (token.hoursOnly && magnitude % 3600 == 0) break;
            if (token.colon) out += ':';
            appendNumber(out, magnitude / 60 % 60, 2);
            break;
        }
        }
    }
    return out;
}

// Only fields of a fixed width, each once, with a literal between numbers:
// "yyyy", "MM", "dd", "HH", "mm", "ss", "SSS", an offset "Z" or "XXXXX".
bool FixedDatePattern::readable() const {
    // Indexed by the field's value, before the field is known to be readable, so no field of a
    // token may have a value above Field::offset.
    bool seen[static_cast<int>(Field::offset) + 1] = {};
    bool afterNumber = false;
    for (const auto& token : tokens_) {
        if (token.field == Field::literal) {
            afterNumber = false;
            continue;
        }
        const int width = token.field == Field::year ? 4 : (token.field == Field::fraction ? 3 : 2);
        bool fixed = false;
        switch (token.field) {
        case Field::year:
        case Field::month:
        case Field::day:
        case Field::hour23:
        case Field::minute:
        case Field::second:
        case Field::fraction: fixed = token.count == width; break;
        // The colon and the "Z" must come together or both be absent, so "Z", "xx" and "XXX" pass
        // while "XX" and "xxx" go to ICU.
        case Field::offset: fixed = !token.hoursOnly && token.colon == token.zForUtc && token.count != 4; break;
        default: break;
        }
        const bool number = token.field != Field::offset;
        bool& once = seen[static_cast<int>(token.field)];
        // A repeated field would overwrite the first one's value in parse(). Numbers side by side
        // ("yyyyMMdd") are refused too, but an offset may directly follow a number ("ssZ") because
        // a sign or "Z" opens it.
        if (!fixed || once || (number && afterNumber)) return false;
        once = true;
        afterNumber = number;
    }
    return true;
}

std::optional<TimePoint> FixedDatePattern::parse(std::string_view text, std::optional<int> offsetSeconds) const {
    // Without an offset in the pattern, the zone must have a single one for all dates.
    // DateFormatter passes 0 for "UTC" and "GMT" and nullopt for other zones, whose texts then go
    // to ICU.
    if (!readable() || (!hasOffset_ && !offsetSeconds)) return std::nullopt;
    // Fields absent from the pattern are those of the start of 1970.
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;
    int offset = offsetSeconds.value_or(0);
    std::size_t at = 0;
    for (const auto& token : tokens_) {
        if (token.field == Field::literal) {
            // A text that ends inside the literal yields a shorter piece here and so compares
            // unequal.
            if (text.substr(at, token.text.size()) != token.text) return std::nullopt;
            at += token.text.size();
            continue;
        }
        if (token.field == Field::offset) {
            if (token.zForUtc && at < text.size() && text[at] == 'Z') {
                offset = 0;
                ++at;
                continue;
            }
            if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
            const bool west = text[at++] == '-';
            const auto hours = readNumber(text, at, 2);
            if (!hours || (token.colon && (at >= text.size() || text[at++] != ':'))) return std::nullopt;
            const auto minutes = readNumber(text, at, 2);
            if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
            // The sign covers the minutes as well: "-05:30" is -(18000 + 1800) = -19800 seconds.
            offset = (west ? -1 : 1) * (*hours * 3600 + *minutes * 60);
            continue;
        }
        // The same widths as in readable(), which has checked the token counts against them; the
        // two must change together.
        const int width = token.field == Field::year ? 4 : (token.field == Field::fraction ? 3 : 2);
        const auto value = readNumber(text, at, width);
        if (!value) return std::nullopt;
        switch (token.field) {
        case Field::year: year = *value; break;
        case Field::month: month = *value; break;
        case Field::day: day = *value; break;
        case Field::hour23: hour = *value; break;
        case Field::minute: minute = *value; break;
        case Field::second: second = *value; break;
        case Field::fraction: fraction = *value; break;
        default: return std::nullopt;
        }
    }
    using namespace std::chrono;
    // Building the date checks nothing. date.ok() below turns away a month 13 or a 30 February
    // before the date is converted to days.
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Text left over after the last token is refused, and so are hour 24 and second 60.
    if (at != text.size() || year < kFirstYear || year > kLastYear || !date.ok() || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    // Local time less its offset is UTC: 12:00 at -06:00 adds 21600 seconds and gives 18:00. The
    // sum may cross into another day or year, which the time point carries by itself.
    const auto millis = time_point_cast<milliseconds>(sys_days{date} + hours{hour} + minutes{minute} +
                                                      seconds{second - offset} + milliseconds{fraction});
    // In microseconds as from ICU's milliseconds in a double (rounded likewise far from 1970).
    return TimePoint{microseconds{std::llround(static_cast<double>(millis.time_since_epoch().count()) * 1000.0)}};
}

} // namespace platform
