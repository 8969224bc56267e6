/*
 * Turns amounts, dates, phone numbers and line ids into the wording of a document. Both date
 * functions read their text through calendarDayOf, then either word the day or move it by months.
 * Text that can't be read as a date or a phone number comes back unchanged instead of failing. The
 * only state is the language flag, which the static functions don't depend on.
 */
#include "Sandbox/Routes/DocumentText.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/JsonFields.hpp"

namespace sandbox {

namespace {

constexpr const char* kMonthWords[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kMonthWordsEs[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                  "jul", "ago", "sept", "oct", "nov", "dic"};

// Only the first ten characters count, so "2026-03-15T08:00:00" reads as March 15, 2026. An empty
// text is fine too, as substr(0, 10) then gives an empty string.
std::optional<std::chrono::year_month_day> calendarDayOf(const std::string& text) {
    const auto day = FixtureDates::dayNumber(text.substr(0, 10));
    if (!day) return std::nullopt;
    return std::chrono::year_month_day{std::chrono::sys_days(std::chrono::days(*day))};
}

} // namespace

std::string DocumentText::money(double amount) {
    // Rounding to whole cents before the split lets a carry reach the dollars: 1234.999 becomes
    // 123500 cents, "$1,235.00".
    const long long cents = std::llround(std::fabs(amount) * 100.0);
    std::string whole = std::to_string(cents / 100);
    // Working from the right keeps the remaining positions valid: "1234567" gets a comma at 4,
    // then at 1. The index is signed so that a short amount ends the loop at once.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02lld", cents % 100);
    // An amount that rounds to zero cents gets no minus sign: -0.004 gives "$0.00".
    return std::string(cents > 0 && amount < 0 ? "-" : "") + "$" + whole + "." + fraction;
}

std::string DocumentText::date(const std::string& text) const {
    const auto parts = calendarDayOf(text);
    if (!parts) return text;
    const auto month = static_cast<unsigned>(parts->month()) - 1;
    const std::string day = std::to_string(static_cast<unsigned>(parts->day()));
    const std::string year = std::to_string(static_cast<int>(parts->year()));
    return spanish_ ? day + " de " + kMonthWordsEs[month] + " de " + year : std::string(kMonthWords[month]) + " " + day + ", " + year;
}

std::string DocumentText::monthsAfter(const std::string& text, int months) {
    const auto parts = calendarDayOf(text);
    if (!parts) return text;
    // Adding to a year_month carries into the year and ignores the day, which is then capped:
    // 2026-01-31 plus one month gives 2026-02-28.
    const auto month = std::chrono::year_month{parts->year(), parts->month()} + std::chrono::months(months);
    const auto last = std::chrono::year_month_day_last{month.year(), std::chrono::month_day_last{month.month()}};
    const auto day = std::min(parts->day(), last.day());
    const auto days = std::chrono::sys_days(std::chrono::year_month_day{month.year(), month.month(), day});
    return FixtureDates::dateText(static_cast<int>(days.time_since_epoch().count()));
}

std::string DocumentText::phone(const std::string& number) {
    if (number.size() != 10 || number.find_first_not_of("0123456789") != std::string::npos) return number;
    return "(" + number.substr(0, 3) + ") " + number.substr(3, 3) + "-" + number.substr(6);
}

std::string DocumentText::line(const nlohmann::json& subscriptions, const std::string& id) const {
    if (subscriptions.is_array()) {
        for (const auto& subscription : subscriptions) {
            if (!subscription.is_object() || text(subscription, "id") != id) continue;
            return text(subscription, "nickName", say("Line", "Línea")) + "  " + phone(text(subscription, "ptn"));
        }
    }
    return std::string(say("Line ", "Línea ")) + id;
}

std::string DocumentText::pageOf(int page, int pages) const {
    return std::string(say("Page ", "Página ")) + std::to_string(page) + say(" of ", " de ") + std::to_string(pages);
}

} // namespace sandbox
