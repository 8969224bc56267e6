#include "KZQLocationSDK/Support/KZQFormat.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kzq {
namespace {

std::string_view skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\f' || text[i] == '\v')) {
        ++i;
    }
    return text.substr(i);
}

} // namespace

std::string KZQFormat::fixed(double value, int decimals) {
    std::array<char, 512> buffer{};
    int written = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    if (written < 0) {
        return {};
    }
    return std::string(buffer.data(), std::min<std::size_t>(static_cast<std::size_t>(written), buffer.size() - 1));
}

std::string KZQFormat::number(double value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::int64_t KZQFormat::wholeSeconds(platform::TimePoint date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

double KZQFormat::seconds(platform::TimePoint date) {
    return std::chrono::duration<double>(date.time_since_epoch()).count();
}

platform::TimePoint KZQFormat::dateFromSeconds(double seconds) {
    return platform::TimePoint(std::chrono::microseconds(std::llround(seconds * 1e6)));
}

double KZQFormat::leadingDouble(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc() || std::isnan(value)) {
        return 0;
    }
    return negative ? -value : value;
}

long long KZQFormat::leadingInteger(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    if (result.ec != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

} // namespace kzq
