#pragma once

#include <string>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/DateFormatter.hpp"

namespace veltro {

// Date helpers. Each operation on a date value, the read-only `iso8601`
// included, is a free function taking the date first: the date is the
// clock's time point, a standard type that C++ gives no way to add members
// to. "Device settings" means the device's current locale, that
// locale's calendar and Clock::current()->timeZoneId(), read on every call.
// On a Spanish device a date that names its month says its day first, as
// Spanish writes it (platform::DateFormatter::shownPattern): "E, MMM d" shows
// "mar, 5 de mar", not "mar, mar 5", and the short date style names the month
// too ("5 de mar de 2019"), since the locale's numeric one ("5/3/2019") reads as
// another day beside the English screens' "3/5/19" of the same account.

// Holder of the one formatter shared by the process.
struct Date {
    struct Formatter {
        // ISO 8601 calendar, "en_US_POSIX", UTC, "yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX".
        static const platform::DateFormatter& iso8601();
    };
};

// The locale's short date style, no time ("3/5/19" in en_US); device settings.
std::string toPaymentDateFormat(platform::TimePoint date);
// The given pattern; device settings.
std::string toFormattedString(platform::TimePoint date, const std::string& pattern);
// "yyyy-MM-dd" of the date six calendar months earlier (day clamped to the
// month's end); device settings. No screen calls it yet.
std::string getSixMonthPriorDate(platform::TimePoint date);
// "MM/dd/yy"; device settings.
std::string getFormattedDateForZudu(platform::TimePoint date);
// "E, dd MMM yyyy HH:mm:ss 'GMT'" in "en_US_POSIX" and UTC.
std::string toUTC(platform::TimePoint date);
// "E, MMM d"; device settings.
std::string getWeekMonthDayFormat(platform::TimePoint date);
// Month (1...12), year and day of the month in the device's calendar.
// No screen reads the day yet: the bill card prints its due date through
// toFormattedString with "MMM d", which on a Spanish device puts the day first.
int getCurrentMonth(platform::TimePoint date);
int getCurrentYear(platform::TimePoint date);
int getCurrentDay(platform::TimePoint date);
// The device locale's short name of the date's month ("Mar"). No screen
// calls it yet (see getCurrentDay).
std::string getCurrentMonthShortString(platform::TimePoint date);
// The first moment of the date's calendar day (local midnight).
platform::TimePoint getCurrentDate(platform::TimePoint date);
// Whole calendar days from the day of `startDate` to the day of `endDate`
// (negative when `endDate` lies on an earlier day).
int daysBetweenDates(platform::TimePoint startDate, platform::TimePoint endDate);
// Whether both fall on the same calendar day.
bool datesEqual(platform::TimePoint firstDate, platform::TimePoint secondDate);
// "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'" in UTC with the device's locale and calendar.
// Nothing calls it: the location-preference save stamps its request with
// iso8601(), whose year and digits do not follow the device's calendar.
std::string toUnixFormat(platform::TimePoint date);
// "yyyy-MM-dd HH:mm:ss"; device settings.
std::string toLocalTime(platform::TimePoint date);
// Whether `self` lies in the closed interval spanned by the two bounds, in
// either order. No screen calls it yet.
bool isBetweeen(platform::TimePoint self, platform::TimePoint date, platform::TimePoint andDate);
// "EEEE": the full weekday name in the device language.
std::string dayOfWeek(platform::TimePoint date);
// "Weekend" when dayOfWeek() is "Saturday" or "Sunday", else "Weekday".
std::string weekdayWeekend(platform::TimePoint date);
// "h:mm a" with the markers "AM" and "PM"; device locale and time zone.
std::string hourOfDay(platform::TimePoint date);
// An appointment's day and hour in a line of text: "Sun, Jan 3, 9:30 AM", the
// hour tied to its AM or PM by a no-break space, so that a line that wraps
// never leaves "AM" alone at the start of the next.
std::string appointmentDayAndHour(platform::TimePoint date);
// The date through Date::Formatter::iso8601() ("2019-03-05T14:07:09.123Z").
std::string iso8601(platform::TimePoint date);
// "EEE, dd MMM yyyy HH:mm:ss ZZZ" in "en_US" and the device's time zone, with
// its numeric offset ("Tue, 15 Dec 2026 13:38:21 -0600"). A formatter of
// the zone at the call rather than one kept for the run: a zone the person
// changes during the
// run shows in the next date, as with the other helpers.
std::string rfc2616(platform::TimePoint date);

} // namespace veltro
