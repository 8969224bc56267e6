#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Platform/Text/Calendar.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/Text/NumberParser.hpp"
#include "Platform/Text/PercentEncoding.hpp"
#include "Platform/Text/Regex.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace veltro {
namespace {

std::string posixLocale() {
    return std::string(platform::Locale::posix);
}

bool isTrimmable(const platform::Unicode::CodePoint& cp) {
    return cp.valid && (cp.value == U'\t' || platform::Unicode::isSpaceSeparator(cp.value));
}

// White space as above, and the line breaks: U+000A to U+000D, U+0085, U+2028, U+2029.
bool isTrimmableOrLineBreak(const platform::Unicode::CodePoint& cp) {
    return isTrimmable(cp) || (cp.valid && ((cp.value >= U'\n' && cp.value <= U'\r') || cp.value == U'\u0085' ||
                                            cp.value == U'\u2028' || cp.value == U'\u2029'));
}

template <typename Trimmable>
std::string trimmed(const std::string& text, Trimmable trimmable) {
    const auto points = platform::Unicode::decode(text);
    auto first = std::find_if_not(points.begin(), points.end(), trimmable);
    if (first == points.end()) {
        return "";
    }
    auto last = std::find_if_not(points.rbegin(), points.rend(), trimmable);
    const std::size_t begin = first->offset;
    const std::size_t end = last->offset + last->length;
    return text.substr(begin, end - begin);
}

std::string removingAll(const std::string& text, std::string_view characters) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (characters.find(c) == std::string_view::npos) {
            out.push_back(c);
        }
    }
    return out;
}

// Parses JSON whose top level must be an object or an array; anything else is
// a failure with the debug line.
std::optional<nlohmann::json> parseJSONContainer(const std::string& text) {
    auto parsed = JSONParser::read(text);
    if (parsed && parsed.value.is_structured()) {
        return std::move(parsed.value);
    }
    const std::string description = parsed ? "JSON text did not start with array or object" : parsed.message;
    showDebugMessage("Converting String to Dictionary Failed " + description, std::nullopt, __FILE__, __func__,
                     __LINE__);
    return std::nullopt;
}

// Whether a text has the shape of a server date: ASCII, no longer than any
// server format, and no field longer than nine digits (the date parser reads a
// field's digits into a 32-bit number; it refuses a long fraction itself).
bool isParsableServerDate(const std::string& text) {
    constexpr std::size_t kLongestText = 64;
    constexpr std::size_t kLongestDigitRun = 9;
    if (text.size() > kLongestText) {
        return false;
    }
    std::size_t run = 0;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > kLongestDigitRun) {
            return false;
        }
    }
    return true;
}

// Server texts have fixed settings, so one formatter per pattern serves the
// whole process (formatters are safe to share between threads).
const platform::DateFormatter& timeStampWithOffsetFormatter() {
    static const platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZ", posixLocale(), "UTC", "gregorian");
    return formatter;
}

const platform::DateFormatter& httpDateFormatter() {
    static const platform::DateFormatter formatter("E, dd MMM yyyy HH:mm:ss 'GMT'", posixLocale(), "UTC", "gregorian");
    return formatter;
}

const platform::DateFormatter& calendarDateFormatter() {
    static const platform::DateFormatter formatter("yyyy-MM-dd", posixLocale(), "UTC", "gregorian");
    return formatter;
}

} // namespace

bool isNumeric(const std::string& text) {
    const std::string trimmed = trim(text);
    if (trimmed.empty()) {
        return false;
    }
    // One compiled pattern for the process: it never changes, and a compiled
    // regex is immutable, so threads share it as they would a copy each.
    static const platform::Regex numeric(R"(^(?:|0|[1-9]\d*)(?:\.\d*)?$)");
    return numeric.matchesWhole(trimmed);
}

std::string trim(const std::string& text) { return trimmed(text, isTrimmable); }

std::string trimWhitespaceAndNewlines(const std::string& text) { return trimmed(text, isTrimmableOrLineBreak); }

bool isAmountValid(const std::string& text) {
    const auto value = toDouble(removingAll(text, "$"));
    return value.has_value() && *value >= 1.0;
}

std::optional<double> toDouble(const std::string& text, NumberNotation notation) {
    const std::string locale = notation == NumberNotation::posix ? posixLocale() : platform::Locale::currentIdentifier();
    return platform::NumberParser::parseDecimal(text, locale);
}

std::string formatForValue(const std::string& text) {
    return removingAll(text, "$,");
}

std::string currencyText(double amount) {
    if (!std::isfinite(amount)) return "$0.00";
    const bool negative = amount < 0;
    // Counted in doubles: an amount of more cents than 64 bits hold keeps its own digits.
    const double magnitude = std::fabs(amount);
    const bool centsHeld = std::isfinite(magnitude * 100.0);
    const double cents = centsHeld ? std::round(magnitude * 100.0) : 0.0;
    const double fractionCents = centsHeld ? std::fmod(cents, 100.0) : 0.0;
    const double wholeDollars = centsHeld ? (cents - fractionCents) / 100.0 : std::trunc(magnitude);
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", wholeDollars);
    std::string digits = whole;
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(fractionCents));
    const bool zero = wholeDollars == 0 && fractionCents == 0;
    return (negative && !zero ? "-$" : "$") + digits + "." + fraction;
}

// A text that already reads as a URL is encoded like any other: left as it
// stood, "a/../b" or "x?y=z" would steer the path or the query it goes into.
// "-", ".", "_" and "~" stay as they are even in a text that needs encoding
// ("Fort Worth-TX" gives "Fort%20Worth-TX", not "...%2DTX"): they are URL
// characters that mean nothing in a path or a query, a server reads them the
// same written either way (RFC 3986, 2.3), and a text of only such characters
// and letters would have been sent unchanged all the same.
std::optional<std::string> encodeToUTF8(const std::string& text) {
    const std::string trimmed = trim(text);
    if (!platform::Unicode::isValidUTF8(trimmed)) {
        return std::nullopt;
    }
    if (trimmed == "." || trimmed == "..") {
        std::string out;
        platform::PercentEncoding::append(out, trimmed);
        return out;
    }
    std::string out;
    out.reserve(trimmed.size());
    for (const auto& cp : platform::Unicode::decode(trimmed)) {
        const std::string_view bytes(trimmed.data() + cp.offset, cp.length);
        const bool unreserved = cp.value == U'-' || cp.value == U'.' || cp.value == U'_' || cp.value == U'~' ||
                                platform::Unicode::isLetterMarkOrNumber(cp.value);
        if (unreserved) {
            out.append(bytes);
        } else {
            platform::PercentEncoding::append(out, bytes);
        }
    }
    return out;
}

std::optional<nlohmann::json> toDictionary(const std::string& text) {
    auto parsed = parseJSONContainer(text);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::vector<nlohmann::json>> toArrayOfDictionary(const std::string& text) {
    auto parsed = parseJSONContainer(text);
    if (!parsed || !parsed->is_array()) {
        return std::nullopt;
    }
    std::vector<nlohmann::json> out;
    out.reserve(parsed->size());
    for (auto& element : *parsed) {
        if (!element.is_object()) {
            return std::nullopt;
        }
        out.push_back(std::move(element));
    }
    return out;
}

std::optional<platform::TimePoint> toLocalDate(const std::string& text) {
    if (!isParsableServerDate(text)) {
        return std::nullopt;
    }
    if (auto date = timeStampWithOffsetFormatter().parse(text)) {
        return date;
    }
    return httpDateFormatter().parse(text);
}

std::optional<platform::TimePoint> toDate(const std::string& text) {
    // Read the calendar date in UTC, then take the start of that day in the
    // device's time zone; a day that starts in a skipped hour still has a start.
    if (!isParsableServerDate(text)) {
        return std::nullopt;
    }
    const auto utcMidnight = calendarDateFormatter().parse(text);
    if (!utcMidnight) {
        return std::nullopt;
    }
    const platform::Calendar utc(posixLocale(), "UTC", "gregorian");
    auto day = utc.components(*utcMidnight);
    if (!day) {
        return std::nullopt;
    }
    const platform::Calendar device(posixLocale(), platform::Clock::current()->timeZoneId(), "gregorian");
    return device.date(*day);
}

std::string limitTo100Characters(const std::string& text) {
    return platform::Graphemes::prefix(text, 100);
}

platform::AttributedString getAttributedText(const std::string& text, const platform::TextAttributes& attributes) {
    return platform::AttributedString(text, attributes);
}

std::string formatAsPhone(const std::string& text) {
    // Every number the servers send is plain ASCII, where each byte is a
    // character (but for a CR LF pair, so a carriage return takes the long
    // way): its hyphens counted, then laid out in one more pass, dropping them.
    std::size_t hyphens = 0;
    bool plain = true;
    for (const char c : text) {
        plain = plain && static_cast<unsigned char>(c) < 0x80 && c != '\r';
        hyphens += c == '-' ? 1 : 0;
    }
    if (plain) {
        const std::size_t length = text.size() - hyphens;
        const bool cut = length == 10 || length == 7;
        std::string out(length + (length == 10 ? 2 : length == 7 ? 1 : 0), '-');
        std::size_t at = 0;
        std::size_t to = 0;
        for (const char c : text) {
            if (c == '-') continue;
            if (cut && (at == 3 || (at == 6 && length == 10))) ++to;  // the hyphen already there
            out[to++] = c;
            ++at;
        }
        return out;
    }
    const std::string digits = unFormatPhoneNumber(text);
    const auto characters = platform::Graphemes::split(digits);
    auto join = [&](std::size_t from, std::size_t to) {
        std::string part;
        for (std::size_t i = from; i < to; ++i) {
            part += characters[i];
        }
        return part;
    };
    if (characters.size() == 10) {
        return join(0, 3) + "-" + join(3, 6) + "-" + join(6, 10);
    }
    if (characters.size() == 7) {
        return join(0, 3) + "-" + join(3, 7);
    }
    return digits;
}

bool formatsAsSamePhone(const std::string& a, const std::string& b) {
    const char* p = a.data();
    const char* const pEnd = p + a.size();
    const char* q = b.data();
    const char* const qEnd = q + b.size();
    for (;;) {
        while (p != pEnd && *p == '-') ++p;
        while (q != qEnd && *q == '-') ++q;
        if (p == pEnd || q == qEnd) return p == pEnd && q == qEnd;
        if (*p++ != *q++) return false;
    }
}

std::string unFormatPhoneNumber(const std::string& text) {
    std::string digits = text;
    std::erase(digits, '-');
    return digits;
}

} // namespace veltro
