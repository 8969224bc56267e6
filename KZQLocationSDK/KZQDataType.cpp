#include "KZQLocationSDK/KZQDataType.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace kzq {
namespace {

constexpr std::array<std::pair<KZQDataType, std::string_view>, 3> kNames{{
    {KZQDataType::locationData, "locationData"},
    {KZQDataType::deviceAndUser, "deviceAndUser"},
    {KZQDataType::userActivities, "userActivities"},
}};

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\n\r\f\v";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

} // namespace

std::string kzqDataTypeToString(KZQDataType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return std::string(name);
        }
    }
    return "unknown";
}

KZQDataType kzqDataTypeFromString(std::string_view text) {
    const std::string wanted = lowered(trimmed(text));
    for (const auto& [value, name] : kNames) {
        if (lowered(name) == wanted) {
            return value;
        }
    }
    return KZQDataType::unknown;
}

} // namespace kzq
