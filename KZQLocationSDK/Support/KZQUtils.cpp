#include "KZQLocationSDK/Support/KZQUtils.hpp"

#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"

namespace kzq {

const platform::DateFormatter& KZQUtils::dateFormatter() {
    static const auto* formatter = new platform::DateFormatter(
        "yyyy-MM-dd HH:mm:ss Z", platform::Locale::currentIdentifier(), platform::Clock::current()->timeZoneId());
    return *formatter;
}

std::string KZQUtils::formatDate(const std::optional<platform::TimePoint>& date, bool useLineBreak) {
    if (!date) {
        return "(null)";
    }
    return std::to_string(KZQFormat::wholeSeconds(*date)) + (useLineBreak ? "\n" : " ") + "(" +
           dateFormatter().format(*date) + ")";
}

} // namespace kzq
