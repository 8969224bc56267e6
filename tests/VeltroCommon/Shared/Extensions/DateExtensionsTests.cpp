/*
 * Checks the date helpers against fixed instants, with the device's locale and time zone changed
 * from case to case. Most helpers take only a time point and read the rest from the device, so
 * setDevice has to run before the helper whose result depends on it. Instants are built in UTC by
 * utc(), and the expected texts, days and hours are what a person in the device's zone would read,
 * except for the formats fixed to UTC. Most tests are tables run by one loop, and the case name or
 * locale is streamed so that a failure can be traced to its row.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "tests/VeltroCommon/Shared/Extensions/DeviceSettingsFixture.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace date_extensions_tests {

using namespace std::chrono;
using platform::TimePoint;

using testsupport::utc;

// Tuesday 5 March 2019, 09:07:09.123 in New York (UTC-5).
const TimePoint kMarch5 = utc(2019, 3, 5, 14, 7, 9, 123);

// Gives the suite its own name while keeping the fixture's set-up: a test that sets nothing runs
// as en_US in UTC, and the device is reset after it.
class DateExtensionsTest : public testing::DeviceSettingsFixture {};

TEST_F(DateExtensionsTest, TextFormatsFollowTheirFixedOrDeviceSettings) {
    using Helper = std::function<std::string(TimePoint)>;
    // One row is one device setting, one helper and one instant. Holding the helper in a
    // std::function lets functions and a lambda sit in the same column.
    struct Case {
        std::string name;
        std::string locale;
        std::string zone;
        Helper helper;
        TimePoint date;
        std::string expected;
    };
    const Helper payment = toPaymentDateFormat;
    const Helper zudu = getFormattedDateForZudu;
    const Helper weekMonthDay = getWeekMonthDayFormat;
    const Helper localTime = toLocalTime;
    const Helper weekday = dayOfWeek;
    const Helper utcText = toUTC;
    const Helper unix = toUnixFormat;
    const Helper iso = iso8601;
    const Helper rfc = rfc2616;
    // toFormattedString also needs a pattern, so the lambda fixes one to fit the one-argument
    // Helper type.
    const Helper monthYear = [](TimePoint d) { return toFormattedString(d, "MMMM yyyy"); };
    // The instant is 14:07:09.123 UTC, and the zone decides the clock and sometimes the day. New
    // York (UTC-5) reads 09:07, Chicago (UTC-6) 08:07 and Tokyo (UTC+9) 23:07. In "payment local
    // day", 02:00 UTC on the 5th is 21:00 on the 4th in New York, hence "3/4/19". toUTC,
    // toUnixFormat and iso8601 ignore the zone, so their rows keep 14:07:09 even on a Tokyo
    // device.
    const std::vector<Case> cases = {
        {"payment en_US", "en_US", "America/New_York", payment, kMarch5, "3/5/19"},
        {"payment en_GB", "en_GB", "Europe/London", payment, kMarch5, "05/03/2019"},
        {"payment local day", "en_US", "America/New_York", payment, utc(2019, 3, 5, 2), "3/4/19"},
        {"pattern en", "en_US", "America/New_York", monthYear, kMarch5, "March 2019"},
        {"pattern es", "es_ES", "Europe/Madrid", monthYear, kMarch5, "marzo 2019"},
        {"zudu", "en_US", "America/New_York", zudu, kMarch5, "03/05/19"},
        {"week month day", "en_US", "America/New_York", weekMonthDay, kMarch5, "Tue, Mar 5"},
        // A Spanish date that names its month says its day first.
        {"week month day es", "es_US", "America/New_York", weekMonthDay, kMarch5, "mar, 5 de mar"},
        {"payment es", "es_US", "America/New_York", payment, kMarch5, "5 de mar de 2019"},
        {"local time", "en_US", "America/New_York", localTime, kMarch5, "2019-03-05 09:07:09"},
        {"local time Tokyo", "en_US", "Asia/Tokyo", localTime, kMarch5, "2019-03-05 23:07:09"},
        {"weekday en", "en_US", "America/New_York", weekday, kMarch5, "Tuesday"},
        {"weekday es", "es_US", "America/New_York", weekday, kMarch5, "martes"},
        {"utc en", "en_US", "America/New_York", utcText, kMarch5, "Tue, 05 Mar 2019 14:07:09 GMT"},
        {"utc es", "es_ES", "Asia/Tokyo", utcText, kMarch5, "Tue, 05 Mar 2019 14:07:09 GMT"},
        {"utc japanese", "ja_JP@calendar=japanese", "Asia/Tokyo", utcText, kMarch5,
         "Tue, 05 Mar 2019 14:07:09 GMT"},
        {"unix", "en_US", "America/New_York", unix, kMarch5, "2019-03-05T14:07:09.123Z"},
        {"iso8601", "en_US", "America/New_York", iso, kMarch5, "2019-03-05T14:07:09.123Z"},
        // Another calendar shows in toUnixFormat (Heisei 31) but never in iso8601.
        {"unix japanese", "ja_JP@calendar=japanese", "Asia/Tokyo", unix, kMarch5, "0031-03-05T14:07:09.123Z"},
        {"iso8601 japanese", "ja_JP@calendar=japanese", "Asia/Tokyo", iso, kMarch5, "2019-03-05T14:07:09.123Z"},
        {"iso8601 arabic", "ar_EG", "Africa/Cairo", iso, kMarch5, "2019-03-05T14:07:09.123Z"},
        // Local day and hour with the numeric offset, English names whatever the locale.
        {"rfc2616 Chicago", "es_ES", "America/Chicago", rfc, kMarch5, "Tue, 05 Mar 2019 08:07:09 -0600"},
        {"rfc2616 Tokyo", "en_US", "Asia/Tokyo", rfc, kMarch5, "Tue, 05 Mar 2019 23:07:09 +0900"},
    };
    for (const auto& c : cases) {
        // Must come before the helper call, which reads the locale and zone at that moment.
        setDevice(c.locale, c.zone);
        EXPECT_EQ(c.helper(c.date), c.expected) << c.name;
    }
}

TEST_F(DateExtensionsTest, SixMonthPriorDateClampsToTheMonthEnd) {
    struct Case {
        std::string zone;
        TimePoint date;
        std::string expected;
    };
    // Going back six months keeps the day number where the month has it. 31 August would land on
    // 31 February, so it is cut to the 28th in 2019 and to the 29th in the leap year 2020. The
    // last row shows that the local day is what counts: 02:00 UTC on 15 March is 22:00 on the 14th
    // in New York, which gives 14 September.
    const std::vector<Case> cases = {
        {"UTC", utc(2019, 3, 15, 12), "2018-09-15"},
        {"UTC", utc(2019, 8, 31, 12), "2019-02-28"},
        {"UTC", utc(2020, 8, 31, 12), "2020-02-29"},
        {"America/New_York", utc(2019, 3, 15, 2), "2018-09-14"},  // still the 14th in New York
    };
    for (const auto& c : cases) {
        setDevice("en_US", c.zone);
        EXPECT_EQ(getSixMonthPriorDate(c.date), c.expected) << c.zone;
    }
}

TEST_F(DateExtensionsTest, CalendarFieldsAndDayStartUseTheDeviceTimeZone) {
    setDevice("en_US", "America/New_York");
    const TimePoint newYearsEveLocal = utc(2019, 1, 1, 3);  // 22:00 on 31 Dec 2018 in New York
    // Year, month and day all change at this instant between UTC and New York, so a helper that
    // read UTC would give 2019, 1 and 1 instead. Months count from 1.
    EXPECT_EQ(getCurrentYear(newYearsEveLocal), 2018);
    EXPECT_EQ(getCurrentMonth(newYearsEveLocal), 12);
    EXPECT_EQ(getCurrentDay(newYearsEveLocal), 31);
    // Midnight in New York is 05:00 UTC in winter, so the start of the local day is not the start
    // of the UTC day.
    EXPECT_EQ(getCurrentDate(kMarch5), utc(2019, 3, 5, 5));  // local midnight
    EXPECT_EQ(getCurrentMonthShortString(kMarch5), "Mar");

    setDevice("es_ES", "Europe/Madrid");
    // rfind with position 0 looks only at the start, which makes it a "begins with" test. It
    // accepts the Spanish abbreviation with or without a closing dot, since locale data may write
    // either.
    EXPECT_EQ(getCurrentMonthShortString(kMarch5).rfind("mar", 0), 0u) << getCurrentMonthShortString(kMarch5);
}

TEST_F(DateExtensionsTest, DaysBetweenDatesCountsCalendarDays) {
    setDevice("en_US", "America/New_York");
    struct Case {
        std::string name;
        TimePoint start;
        TimePoint end;
        int expected;
    };
    const TimePoint lateOn5th = utc(2019, 3, 6, 4, 59);   // 23:59 on the 5th, local
    const TimePoint earlyOn6th = utc(2019, 3, 6, 5, 1);   // 00:01 on the 6th, local
    // The count follows local calendar dates, not elapsed hours. Two minutes across midnight make
    // 1, and almost six hours within the same evening make 0. In the daylight-saving row both ends
    // are noon in New York, 17:00 UTC before the change and 16:00 UTC after it, so only 23 hours
    // pass. Dividing by 24 hours would give 0 there, but the dates differ by 1. A start later than
    // the end gives a negative count.
    const std::vector<Case> cases = {
        {"same instant", kMarch5, kMarch5, 0},
        {"one minute apart across midnight", lateOn5th, earlyOn6th, 1},
        {"reverse order", earlyOn6th, lateOn5th, -1},
        {"same local day, different UTC days", utc(2019, 3, 5, 23), lateOn5th, 0},
        // 10 March 2019 has 23 hours in New York.
        {"across a daylight-saving change", utc(2019, 3, 9, 17), utc(2019, 3, 10, 16), 1},
        {"a month", utc(2019, 3, 1, 12), utc(2019, 4, 1, 12), 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(daysBetweenDates(c.start, c.end), c.expected) << c.name;
    }
    // Equality means the same local day, so times almost 24 hours apart are equal, while two
    // instants one second apart on either side of midnight are not.
    EXPECT_TRUE(datesEqual(utc(2019, 3, 5, 5), utc(2019, 3, 6, 4, 59, 59)));   // 00:00:00 and 23:59:59 local
    EXPECT_FALSE(datesEqual(utc(2019, 3, 6, 4, 59, 59), utc(2019, 3, 6, 5)));  // 23:59:59 and next 00:00:00
}

TEST_F(DateExtensionsTest, IsBetweeenIsAClosedIntervalInEitherOrder) {
    const TimePoint low = utc(2019, 3, 1);
    const TimePoint high = utc(2019, 3, 31);
    // One millisecond either side of a bound is enough to show that both ends belong to the
    // interval and nothing beyond them does.
    const auto ms = milliseconds{1};
    struct Case {
        std::string name;
        TimePoint self;
        TimePoint date;
        TimePoint andDate;
        bool expected;
    };
    // The two bounds may come in either order, so callers need not sort them. The microsecond row
    // would fail if the instants were rounded to milliseconds before comparing. When both bounds
    // are one instant, the interval holds exactly that instant.
    const std::vector<Case> cases = {
        {"inside", kMarch5, low, high, true},
        {"inside, bounds swapped", kMarch5, high, low, true},
        {"equal to lower bound", low, low, high, true},
        {"equal to upper bound", high, low, high, true},
        {"equal to a bound, swapped", high, high, low, true},
        {"a millisecond before", low - ms, low, high, false},
        {"a millisecond after", high + ms, high, low, false},
        {"a microsecond after", high + microseconds{1}, low, high, false},
        {"both bounds one instant, that instant", low, low, low, true},
        {"both bounds one instant, another", low + ms, low, low, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isBetweeen(c.self, c.date, c.andDate), c.expected) << c.name;
    }
}

TEST_F(DateExtensionsTest, WeekdayWeekendComparesEnglishNames) {
    struct Case {
        std::string locale;
        TimePoint date;
        std::string expected;
    };
    // Noon UTC on a device set to UTC keeps each date well inside its own day.
    const TimePoint saturday = utc(2019, 3, 9, 12);
    const TimePoint sunday = utc(2019, 3, 10, 12);
    const TimePoint monday = utc(2019, 3, 11, 12);
    const std::vector<Case> cases = {
        {"en_US", saturday, "Weekend"},
        {"en_US", sunday, "Weekend"},
        {"en_US", monday, "Weekday"},
        {"es_US", saturday, "Weekday"},
    };
    for (const auto& c : cases) {
        setDevice(c.locale, "UTC");
        EXPECT_EQ(weekdayWeekend(c.date), c.expected) << c.locale;
    }
}

TEST_F(DateExtensionsTest, HourOfDayAlwaysUsesAmAndPm) {
    struct Case {
        std::string locale;
        TimePoint date;
        std::string expected;
    };
    // New York is at UTC-5 here, so 05:05 UTC is 00:05, written as 12:05 AM and not 0:05, and
    // 17:00 UTC is noon, 12:00 PM. The es_US and ko_KR rows make sure that the device's language
    // changes neither the markers nor their place after the hour.
    const std::vector<Case> cases = {
        {"en_US", utc(2019, 3, 5, 5, 5), "12:05 AM"},
        {"en_US", utc(2019, 3, 5, 17, 0), "12:00 PM"},
        {"en_US", utc(2019, 3, 5, 18, 5), "1:05 PM"},
        {"es_US", utc(2019, 3, 5, 18, 5), "1:05 PM"},
        {"ko_KR", utc(2019, 3, 5, 5, 5), "12:05 AM"},
    };
    for (const auto& c : cases) {
        setDevice(c.locale, "America/New_York");
        EXPECT_EQ(hourOfDay(c.date), c.expected) << c.locale;
    }
    // Another zone, the same moment: its own hour.
    setDevice("en_US", "America/Los_Angeles");
    EXPECT_EQ(hourOfDay(utc(2019, 3, 5, 18, 5)), "10:05 AM");
}

// An appointment's day and hour for a line of text: the hour and its AM or PM
// tied by a no-break space, in either language.
TEST_F(DateExtensionsTest, AnAppointmentsHourKeepsItsAmOrPm) {
    setDevice("en_US", "America/Chicago");
    EXPECT_EQ(appointmentDayAndHour(utc(2019, 10, 5, 19, 30)), "Sat, Oct 5, 2:30\u00a0PM");
    setDevice("es_US", "America/Chicago");
    // The day part comes from getWeekMonthDayFormat, so this line checks only how the parts are
    // joined and that the hour keeps AM or PM in Spanish.
    EXPECT_EQ(appointmentDayAndHour(utc(2019, 10, 5, 19, 30)), getWeekMonthDayFormat(utc(2019, 10, 5, 19, 30)) + ", 2:30\u00a0PM");
}

} // namespace date_extensions_tests
} // namespace veltro
