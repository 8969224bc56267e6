/*
 * Turns time points into texts, calendar parts and comparisons. Most texts go through a per-thread
 * store of formatters keyed by pattern, locale and time zone, so they follow the device's settings
 * without building a formatter for each date. Texts with a fixed locale and zone use formatters
 * made once for the process, and calendar questions go to the device's current calendar.
 */
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"

#include <map>
#include <optional>
#include <utility>

#include "Platform/Text/Calendar.hpp"
#include "Platform/Text/Locale.hpp"

namespace veltro {
namespace {

std::string deviceTimeZone() {
    return platform::Clock::current()->timeZoneId();
}

// The formatter of `pattern` (none: the locale's short date style) in the
// device's locale and time zone as they are at the call, so a change of
// either shows at once. Setting one up costs far more than formatting a date
// (a page of agreements formats thousands), so each thread keeps those it made.
const platform::DateFormatter& deviceFormatter(const std::string* pattern) {
    static constexpr std::size_t kKeptAtMost = 32;
    // One map per thread means no locking, and a returned reference belongs to the calling
    // thread's map.
    thread_local std::map<std::string, platform::DateFormatter> kept;
    const std::string locale = platform::Locale::currentIdentifier();
    const std::string zone = deviceTimeZone();
    // The "p" keeps a pattern apart from the short style's "s", and the zero characters stop
    // neighbouring parts from running together: "EEEE" in en_US and UTC is kept as "pEEEE",
    // "en_US", "UTC" with a zero between each.
    std::string key = pattern ? "p" + *pattern : std::string("s");
    key.append(1, '\0').append(locale).append(1, '\0').append(zone);
    if (auto found = kept.find(key); found != kept.end()) return found->second;
    // The 33rd combination empties the map, which ends every reference handed out earlier on this
    // thread. Callers therefore format at once and do not hold the reference across another call.
    if (kept.size() >= kKeptAtMost) kept.clear();
    auto formatter = pattern ? platform::DateFormatter(*pattern, locale, zone)
                             : platform::DateFormatter::shortDateStyle(locale, zone);
    return kept.emplace(std::move(key), std::move(formatter)).first->second;
}

std::string formatWithDeviceSettings(platform::TimePoint date, const std::string& pattern) {
    return deviceFormatter(&pattern).format(date);
}

platform::DateComponents deviceComponents(platform::TimePoint date) {
    // When the calendar cannot split the date, callers get default components, so a month read
    // from here may need a range check.
    return platform::Calendar::current().components(date).value_or(platform::DateComponents{});
}

int compare(platform::TimePoint a, platform::TimePoint b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

const platform::DateFormatter& Date::Formatter::iso8601() {
    // Locale, zone and calendar are all fixed, so one formatter serves every device setting. The
    // ISO calendar keeps the year independent of the device's own calendar.
    static const platform::DateFormatter formatter(
        "yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX", std::string(platform::Locale::posix), "UTC", "iso8601");
    return formatter;
}

std::string toPaymentDateFormat(platform::TimePoint date) { return deviceFormatter(nullptr).format(date); }

std::string toFormattedString(platform::TimePoint date, const std::string& pattern) {
    return formatWithDeviceSettings(date, pattern);
}

std::string getSixMonthPriorDate(platform::TimePoint date) {
    // If the calendar cannot subtract the months, the given date itself is formatted.
    const auto earlier = platform::Calendar::current().addingMonths(date, -6);
    return formatWithDeviceSettings(earlier.value_or(date), "yyyy-MM-dd");
}

std::string getFormattedDateForZudu(platform::TimePoint date) {
    return formatWithDeviceSettings(date, "MM/dd/yy");
}

std::string toUTC(platform::TimePoint date) {
    // The quoted 'GMT' is printed as it stands, not derived from the zone; it is true only because
    // the formatter is fixed to UTC.
    static const platform::DateFormatter formatter(
        "E, dd MMM yyyy HH:mm:ss 'GMT'", std::string(platform::Locale::posix), "UTC");
    return formatter.format(date);
}

std::string getWeekMonthDayFormat(platform::TimePoint date) {
    return formatWithDeviceSettings(date, "E, MMM d");
}

int getCurrentMonth(platform::TimePoint date) {
    return deviceComponents(date).month;
}

int getCurrentYear(platform::TimePoint date) {
    return deviceComponents(date).year;
}

int getCurrentDay(platform::TimePoint date) {
    return deviceComponents(date).day;
}

std::string getCurrentMonthShortString(platform::TimePoint date) {
    const int month = getCurrentMonth(date);
    const auto names =
        platform::DateFormatter("MMM", platform::Locale::currentIdentifier(), deviceTimeZone()).shortMonthSymbols();
    // Months count from 1 and the names from 0, so March (3) reads names[2]. A month outside the
    // list gives an empty text instead of reading past it.
    if (month < 1 || static_cast<std::size_t>(month) > names.size()) {
        return "";
    }
    return names[static_cast<std::size_t>(month - 1)];
}

platform::TimePoint getCurrentDate(platform::TimePoint date) {
    return platform::Calendar::current().startOfDay(date).value_or(date);
}

int daysBetweenDates(platform::TimePoint startDate, platform::TimePoint endDate) {
    return platform::Calendar::current().wholeDaysBetween(startDate, endDate).value_or(0);
}

bool datesEqual(platform::TimePoint firstDate, platform::TimePoint secondDate) {
    // Calendar days count, not spans of 24 hours: 23:50 and 00:10 the next day are 1 day apart and
    // so not equal.
    return daysBetweenDates(firstDate, secondDate) == 0;
}

std::string toUnixFormat(platform::TimePoint date) {
    return platform::DateFormatter("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'", platform::Locale::currentIdentifier(), "UTC")
        .format(date);
}

std::string toLocalTime(platform::TimePoint date) {
    return formatWithDeviceSettings(date, "yyyy-MM-dd HH:mm:ss");
}

bool isBetweeen(platform::TimePoint self, platform::TimePoint date, platform::TimePoint andDate) {
    // With bounds 3 and 8, 5 gives -1 * -1 = 1, and swapped bounds give 1 * 1 = 1. 9 gives -1 * 1
    // = -1, outside. A date on a bound gives 0, which counts as inside.
    return compare(date, self) * compare(self, andDate) >= 0;
}

std::string dayOfWeek(platform::TimePoint date) {
    return formatWithDeviceSettings(date, "EEEE");
}

std::string weekdayWeekend(platform::TimePoint date) {
    const std::string day = dayOfWeek(date);
    return (day == "Saturday" || day == "Sunday") ? "Weekend" : "Weekday";
}

std::string hourOfDay(platform::TimePoint date) {
    // Kept per thread as deviceFormatter's are, for the locale and zone of the last call.
    thread_local std::optional<std::pair<std::string, platform::DateFormatter>> kept;
    const std::string locale = platform::Locale::currentIdentifier();
    const std::string zone = deviceTimeZone();
    std::string key = locale + '\0' + zone;
    // Only the latest locale and zone are kept. This formatter stays out of deviceFormatter's map
    // because its AM and PM markers are changed, which would otherwise show in other texts of the
    // same pattern.
    if (!kept || kept->first != key) {
        platform::DateFormatter formatter("h:mm a", locale, zone);
        formatter.setAMSymbol("AM");
        formatter.setPMSymbol("PM");
        kept.emplace(std::move(key), std::move(formatter));
    }
    return kept->second.format(date);
}

std::string appointmentDayAndHour(platform::TimePoint date) {
    std::string hour = hourOfDay(date);
    // The last space is the one before the marker: in "9:30 AM" it is at index 4. An hour without
    // a space is left as it is.
    if (const auto space = hour.rfind(' '); space != std::string::npos) hour.replace(space, 1, "\u00a0");
    return getWeekMonthDayFormat(date) + ", " + hour;
}

std::string iso8601(platform::TimePoint date) {
    return Date::Formatter::iso8601().format(date);
}

std::string rfc2616(platform::TimePoint date) {
    // The locale is fixed, so day and month names stay English, while the zone is read at each
    // call.
    return platform::DateFormatter("EEE, dd MMM yyyy HH:mm:ss ZZZ", "en_US", deviceTimeZone()).format(date);
}

} // namespace veltro
