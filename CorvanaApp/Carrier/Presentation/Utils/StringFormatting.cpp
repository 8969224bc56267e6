#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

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
    const auto locale = platform::Locale::currentIdentifier();
    const auto zone = platform::Clock::current()->timeZoneId();
    platform::DateFormatter reader(from, locale, zone);
    const auto date = reader.parse(text);
    if (!date) {
        return text;
    }
    return platform::DateFormatter(to, locale, zone).format(*date);
}

} // namespace

std::string StringFormatting::getAmountString(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != '.' && c != ',' && c != '$' && c != ' ') {
            digits.push_back(c);
        }
    }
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
        // The directive: optional precision ".N", length modifiers, conversion.
        std::size_t end = at + 1;
        int precision = -1;
        if (end < format.size() && format[end] == '.') {
            std::size_t digitsEnd = end + 1;
            while (digitsEnd < format.size() && std::isdigit(static_cast<unsigned char>(format[digitsEnd]))) {
                ++digitsEnd;
            }
            if (digitsEnd > end + 1 && digitsEnd - end - 1 <= 2) {
                precision = std::stoi(format.substr(end + 1, digitsEnd - end - 1));
                end = digitsEnd;
            }
        }
        while (end < format.size() && format[end] == 'l') {
            ++end;
        }
        if (end >= format.size()) {
            out.append(format, at, std::string::npos);
            break;
        }
        const char conversion = format[end];
        const FormatArgument* argument = next < arguments.size() ? &arguments[next] : nullptr;
        std::optional<std::string> written;
        if ((conversion == '@' || conversion == 's') && argument && std::holds_alternative<std::string>(*argument)) {
            written = std::get<std::string>(*argument);
        } else if ((conversion == 'd' || conversion == 'i') && argument &&
                   std::holds_alternative<long long>(*argument)) {
            written = std::to_string(std::get<long long>(*argument));
        } else if (conversion == 'f' && argument && !std::holds_alternative<std::string>(*argument)) {
            const double value = std::holds_alternative<double>(*argument)
                                     ? std::get<double>(*argument)
                                     : static_cast<double>(std::get<long long>(*argument));
            char text[512];
            std::snprintf(text, sizeof text, "%.*f", precision < 0 ? 6 : precision, value);
            written = text;
        }
        if (written) {
            out += *written;
            ++next;
        } else {
            out.append(format, at, end + 1 - at);
        }
        at = end + 1;
    }
    return out;
}

std::optional<std::string> StringFormatting::scannedExpiry(const std::optional<std::string>& expiry) {
    if (!expiry) return std::nullopt;
    auto slash = expiry->find('/');
    if (slash == std::string::npos) return std::nullopt;
    auto digitsOf = [](std::string_view text) -> std::optional<unsigned long> {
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
    return convertDate(text, "E, dd MMM yyyy HH:mm:ss 'GMT'", "MM/yy");
}

std::string StringFormatting::getLast(const std::string& text, int n) {
    if (n < 1) {
        return {};
    }
    const auto characters = platform::Graphemes::split(text);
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
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            start = true;
            continue;
        }
        c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
        start = false;
    }
    return out;
}

} // namespace veltro
