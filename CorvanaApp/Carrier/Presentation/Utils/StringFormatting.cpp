/*
 * Reshapes typed, scanned or delivered texts for display or sending; nothing is stored between
 * calls. The largest part is a printf replacement: format walks the pattern, formatDirectiveAt
 * parses one directive, and formatArgument checks the argument's kind before formatNumber or
 * formatText writes it, so a mismatch leaves the directive in the output instead of reading a
 * wrong type. Amounts are shifted as digit text and go through a double only when they are not
 * plain digits. Expiry dates go through a date formatter or, when scanned, through the expiry
 * field's own normalising.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/Text/NumberParser.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace veltro {

namespace {

std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Digits typed as cents, shifted two places as they stand: a number of more
// digits than a double keeps shows every one of them.
std::optional<std::string> centsAsDollars(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Leading zeros go first; for zeros only, find_first_not_of gives npos and min turns that into
    // an empty rest. Padding to three digits then keeps one digit before the point: "007" becomes
    // "7", "007", "0.07", and "000" gives "0.00".
    std::string digits(text.substr(std::min(text.find_first_not_of('0'), text.size())));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, ".");
    return (negative ? "-" : "") + digits;
}

// Converts `text` from one device-settings pattern to another; unchanged when it does not parse.
std::string convertDate(const std::string& text, const std::string& from, const std::string& to) {
    if (text.empty()) {
        return text;
    }
    // Reading and writing share one locale and zone; with two zones the start of a month could be
    // written as the month before.
    const auto locale = platform::Locale::currentIdentifier();
    const auto zone = platform::Clock::current()->timeZoneId();
    platform::DateFormatter reader(from, locale, zone);
    const auto date = reader.parse(text);
    if (!date) {
        return text;
    }
    return platform::DateFormatter(to, locale, zone).format(*date);
}

// One printf directive: "%", an optional argument position ("2$"), flags,
// width, precision, length modifiers and the conversion.
struct FormatDirective {
    std::size_t length = 0;
    std::optional<std::size_t> position;
    std::string flags;
    std::optional<int> width;
    std::optional<int> precision;
    char conversion = 0;
};

// A run of at most three digits at `at` (a width or precision of up to 999),
// and where it ends; none for no digits or more than three.
std::optional<std::pair<int, std::size_t>> formatNumberAt(const std::string& format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end]))) ++end;
    // The limit also keeps stoi within int, where a longer run could throw.
    if (end == at || end - at > 3) return std::nullopt;
    return std::pair<int, std::size_t>{std::stoi(format.substr(at, end - at)), end};
}

std::optional<FormatDirective> formatDirectiveAt(const std::string& format, std::size_t start) {
    FormatDirective directive;
    std::size_t at = start + 1;
    // Digits here may be a position, or already a flag and width. Without a "$" behind them `at`
    // stays put and they are read again: "%2$@" has position 1 (counted from 0), while "%05d" has
    // flag "0" and width 5.
    if (auto number = formatNumberAt(format, at);
        number && number->second < format.size() && format[number->second] == '$' && number->first > 0) {
        directive.position = static_cast<std::size_t>(number->first - 1);
        at = number->second + 1;
    }
    while (at < format.size() && std::string_view("-+ #0").find(format[at]) != std::string_view::npos) {
        directive.flags.push_back(format[at++]);
    }
    if (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at]))) {
        auto number = formatNumberAt(format, at);
        if (!number) return std::nullopt;
        directive.width = number->first;
        at = number->second;
    }
    if (at < format.size() && format[at] == '.') {
        ++at;
        if (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at]))) {
            auto number = formatNumberAt(format, at);
            if (!number) return std::nullopt;
            directive.precision = number->first;
            at = number->second;
        } else {
            // A point without digits means precision 0, as in C: "%.f" writes 2.7 as "3".
            directive.precision = 0;
        }
    }
    while (at < format.size() && std::string_view("hlqLjzt").find(format[at]) != std::string_view::npos) ++at;
    // The length modifiers just passed are not kept, since formatNumber adds the one that fits its
    // own argument type.
    if (at >= format.size()) return std::nullopt;
    directive.conversion = format[at];
    // A "*", "p" or "n" fails here, and the directive as a whole is refused.
    if (std::string_view("@sdiuoxXfFeEgGaA").find(directive.conversion) == std::string_view::npos) return std::nullopt;
    directive.length = at + 1 - start;
    return directive;
}

// The C library's printf for one number, with the directive's flags, width and precision.
template <typename Number>
std::string formatNumber(const FormatDirective& directive, const char* length, Number value) {
    // The pattern is rebuilt from the parsed parts, not copied from the format, so its one
    // conversion matches the type of `value`. Flag "0", width 5 and precision 1 with "f" give
    // "%05.1f", and 3.14 is written "003.1".
    std::string pattern = "%" + directive.flags;
    if (directive.width) pattern += std::to_string(*directive.width);
    if (directive.precision) pattern += "." + std::to_string(*directive.precision);
    pattern += length;
    pattern.push_back(directive.conversion);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The first call only measures; the buffer has one more byte for the terminator, which
    // pop_back removes.
    const int size = std::snprintf(nullptr, 0, pattern.c_str(), value);
    if (size < 0) return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern.c_str(), value);
#pragma GCC diagnostic pop
    text.pop_back();
    return text;
}

// A text in a directive: at most `precision` characters, padded with spaces
// to `width` characters (on the right with "-").
std::string formatText(const FormatDirective& directive, const std::string& value) {
    auto characters = platform::Graphemes::split(value);
    // Cutting comes before padding: "%5.2@" with "abc" gives three spaces and "ab".
    if (directive.precision && characters.size() > static_cast<std::size_t>(*directive.precision)) {
        characters.resize(static_cast<std::size_t>(*directive.precision));
    }
    std::string text;
    for (const auto& character : characters) text += character;
    const std::size_t width = directive.width ? static_cast<std::size_t>(*directive.width) : 0;
    if (characters.size() < width) {
        const std::string padding(width - characters.size(), ' ');
        text = directive.flags.find('-') != std::string::npos ? text + padding : padding + text;
    }
    return text;
}

// The argument written by the directive; none when it is of another kind.
std::optional<std::string> formatArgument(const FormatDirective& directive, const StringFormatting::FormatArgument& argument) {
    const char conversion = directive.conversion;
    if (conversion == '@' || conversion == 's') {
        if (const auto* text = std::get_if<std::string>(&argument)) return formatText(directive, *text);
        return std::nullopt;
    }
    if (std::string_view("diuoxX").find(conversion) != std::string_view::npos) {
        const auto* whole = std::get_if<long long>(&argument);
        if (!whole) return std::nullopt;
        // Signed only for "d" and "i"; the others read the same bits as unsigned, so -1 under "%x"
        // is sixteen times "f".
        if (conversion == 'd' || conversion == 'i') return formatNumber(directive, "ll", *whole);
        return formatNumber(directive, "ll", static_cast<unsigned long long>(*whole));
    }
    if (const auto* number = std::get_if<double>(&argument)) return formatNumber(directive, "", *number);
    // A whole number may fill a floating-point directive, but a double never fills a whole-number
    // one: "%.1f" with the whole number 3 gives "3.0".
    if (const auto* whole = std::get_if<long long>(&argument)) {
        return formatNumber(directive, "", static_cast<double>(*whole));
    }
    return std::nullopt;
}

} // namespace

std::string StringFormatting::getAmountString(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != '.' && c != ',' && c != '$' && c != ' ') {
            digits.push_back(c);
        }
    }
    // Plain digits, with or without a leading "-", are shifted as text, so "$1,234.5" becomes
    // "12345" and then "123.45". Only other text reaches the number parser.
    if (auto shifted = centsAsDollars(digits)) return *shifted;
    const auto value = platform::NumberParser::parseDecimal(digits, std::string(platform::Locale::posix));
    if (!value) {
        return "0.00";
    }
    return twoDecimals(*value / 100.0);
}

std::string StringFormatting::breakableAddress(const std::string& text) {
    std::string shown;
    shown.reserve(text.size() + 8);
    // In UTF-8 neither "@" nor "." occurs inside a longer character, so going byte by byte splits
    // none. The added spaces are invisible but present, so the result no longer equals the
    // address.
    for (char c : text) {
        shown += c;
        if (c == '@' || c == '.') shown += "\u200B";
    }
    return shown;
}

std::string StringFormatting::obfuscate(const std::string& text) {
    std::string out;
    for (std::size_t i = platform::Graphemes::count(text); i > 0; --i) {
        out += "\xE2\x80\xA2";
    }
    return out;
}

bool StringFormatting::isValidNonEmptyNonWhitespaceString(const std::string& text) { return trim(text).empty(); }

std::string StringFormatting::format(const std::string& format, const std::vector<FormatArgument>& arguments) {
    std::string out;
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        if (format[at] != '%') {
            out.push_back(format[at++]);
            continue;
        }
        if (format.compare(at, 2, "%%") == 0) {
            out.push_back('%');
            at += 2;
            continue;
        }
        const auto directive = formatDirectiveAt(format, at);
        if (!directive) {
            // Not a directive this formatting writes (a width or precision
            // taken from the arguments, a pointer, a count written back): as it stands.
            out.push_back(format[at++]);
            continue;
        }
        // A position picks its argument without moving `next`, so "%2$@ %@" writes the second text
        // and then the first.
        const std::size_t index = directive->position ? *directive->position : next;
        const FormatArgument* argument = index < arguments.size() ? &arguments[index] : nullptr;
        std::optional<std::string> written = argument ? formatArgument(*directive, *argument) : std::nullopt;
        if (written) {
            out += *written;
            // `next` moves only when something was written: "%d %@" with the one text "a" gives
            // "%d a".
            if (!directive->position) ++next;
        } else {
            out.append(format, at, directive->length);
        }
        at += directive->length;
    }
    return out;
}

std::optional<std::string> StringFormatting::scannedExpiry(const std::optional<std::string>& expiry) {
    if (!expiry) return std::nullopt;
    auto slash = expiry->find('/');
    if (slash == std::string::npos) return std::nullopt;
    auto digitsOf = [](std::string_view text) -> std::optional<unsigned long> {
        // At most four digits, so the value cannot overflow; signs, spaces and a second slash are
        // refused below as non-digits.
        if (text.empty() || text.size() > 4) return std::nullopt;
        unsigned long value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<unsigned long>(c - '0');
        }
        return value;
    };
    auto month = digitsOf(std::string_view(*expiry).substr(0, slash));
    auto year = digitsOf(std::string_view(*expiry).substr(slash + 1));
    if (!month || !year || *year == 0) return std::nullopt;
    const auto written = std::to_string(*month) + "/" + std::to_string(*year);
    return TextFieldValidationType(TextFieldValidationType::Kind::ExpDate).normalizedValue(written);
}

std::string StringFormatting::toSalesDateFormat(const std::string& text) { return convertDate(text, "MM-yy", "MM/yy"); }

std::string StringFormatting::toExpirationDateFormat(const std::string& text) {
    // The quoted GMT is matched as letters, not as a zone; the time is read in the device's zone
    // and written in it, so month and year stay as the text has them.
    return convertDate(text, "E, dd MMM yyyy HH:mm:ss 'GMT'", "MM/yy");
}

std::string StringFormatting::getLast(const std::string& text, int n) {
    if (n < 1) {
        return {};
    }
    const auto characters = platform::Graphemes::split(text);
    // Capped at the length, so the unsigned subtraction below cannot wrap; "12345" with n = 3
    // starts at 2 and gives "345".
    const std::size_t count = std::min(characters.size(), static_cast<std::size_t>(n));
    std::string out;
    for (std::size_t i = characters.size() - count; i < characters.size(); ++i) {
        out += characters[i];
    }
    return out;
}

std::string StringFormatting::getHyphenatedText(const std::string& text) {
    std::string out = trim(text);
    for (char& c : out) {
        // Runs are not merged: "a  b" becomes "a--b", and a tab inside the text stays.
        if (c == ' ') {
            c = '-';
        }
    }
    return out;
}

std::string StringFormatting::getEnumeratedTextList(const std::vector<std::string>& textArray) {
    std::string out;
    for (std::size_t i = 0; i < textArray.size(); ++i) {
        if (textArray[i].empty()) {
            continue;
        }
        // The number is the place in the list, so {"a", "", "c"} gives "1.  a" and "3.  c" with no
        // 2.
        out += std::to_string(i + 1) + ".  " + textArray[i];
        if (i + 1 < textArray.size()) {
            out += "\n\n";
        }
    }
    return out;
}

std::string StringFormatting::getTextList(const std::vector<std::map<std::string, std::string>>& textArray) {
    std::string out;
    for (const auto& dictionary : textArray) {
        // A map iterates in key order, so the values follow the sorting of their keys; the key
        // itself is not shown.
        for (const auto& [key, value] : dictionary) {
            out += value + "\n\n";
        }
    }
    return out;
}

std::string StringFormatting::capitalisedWords(const std::string& text) {
    std::string out = text;
    bool start = true;
    for (char& c : out) {
        // The <cctype> functions need a value in the range of unsigned char; a negative char would
        // be undefined behaviour.
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            start = true;
            continue;
        }
        c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
        // Any non-space uses up the start of a word, so "5g JET-BLACK" gives "5g Jet-black".
        start = false;
    }
    return out;
}

} // namespace veltro
