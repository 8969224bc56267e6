/*
 * Both methods are stateless and follow the desktop's language, one through the current locale,
 * the other through Journey's copy.
 */
#include "tests/journeys/support/ShownTexts.hpp"

#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <chrono>

namespace journeys {

std::string ShownTexts::monthName(unsigned month) {
    const platform::DateFormatter formatter("LLLL", platform::Locale::currentIdentifier(), "UTC");
    // Midnight UTC on the 15th stays inside the month in any time zone; `month` must be 1 to 12.
    const auto day = std::chrono::sys_days{std::chrono::year{2001} / std::chrono::month{month} / 15};
    return formatter.format(std::chrono::time_point_cast<std::chrono::microseconds>(day));
}

std::string ShownTexts::copyWith(const std::string& english, const std::vector<std::string>& values) {
    std::string text = Journey::copy(english);
    std::size_t from = 0;
    for (const auto& value : values) {
        const auto at = text.find("{}", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        // Going on past the value leaves a "{}" inside it alone: "{} of {}" with "$5" searches
        // next from 2.
        from = at + value.size();
    }
    return text;
}

} // namespace journeys
