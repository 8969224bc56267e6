#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Text/Calendar.hpp"
#include "tests/support/UtcTime.hpp"

namespace calendar_tests {

using namespace std::chrono;
using platform::Calendar;
using platform::TimePoint;

using testsupport::utc;

TEST(CalendarTest, StartOfDayIsTheFirstMomentThatExists) {
    struct Case {
        std::string zone;
        TimePoint time;
        TimePoint expected;
    };
    const std::vector<Case> cases = {
        {"UTC", utc(2019, 3, 5, 14, 7), utc(2019, 3, 5)},
        {"America/New_York", utc(2019, 3, 5, 14, 7), utc(2019, 3, 5, 5)},
        {"America/New_York", utc(2019, 3, 6, 3, 0), utc(2019, 3, 5, 5)},   // still the 5th in New York
        {"Asia/Tokyo", utc(2019, 3, 5, 16, 0), utc(2019, 3, 5, 15)},       // already the 6th in Tokyo
        // Clocks jumped from 00:00 to 01:00 on 4 Nov 2018 in Sao Paulo: the day starts at 01:00 (-02).
        {"America/Sao_Paulo", utc(2018, 11, 4, 15, 0), utc(2018, 11, 4, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calendar("en_US", c.zone).startOfDay(c.time), c.expected) << c.zone;
    }
}

TEST(CalendarTest, AddingMonthsClampsToTheMonthEndAndKeepsTheTime) {
    struct Case {
        TimePoint time;
        int months;
        TimePoint expected;
    };
    const std::vector<Case> cases = {
        {utc(2019, 3, 15, 10, 30), -6, utc(2018, 9, 15, 10, 30)},
        {utc(2019, 8, 31, 10, 30), -6, utc(2019, 2, 28, 10, 30)},
        {utc(2020, 8, 31, 10, 30), -6, utc(2020, 2, 29, 10, 30)},
        {utc(2019, 1, 31), 1, utc(2019, 2, 28)},
        {utc(2019, 12, 15), 1, utc(2020, 1, 15)},
    };
    const Calendar calendar("en_US", "UTC");
    for (const auto& c : cases) {
        EXPECT_EQ(calendar.addingMonths(c.time, c.months), c.expected);
    }
    const TimePoint withMicros = utc(2019, 3, 15) + microseconds{123456};
    EXPECT_EQ(calendar.addingMonths(withMicros, 1), utc(2019, 4, 15) + microseconds{123456});
}

// Whole days count the days of the calendar between the two dates; elapsed
// days count how many days can be added to the first time without passing the
// second (a day across a daylight-saving change being 23 or 25 hours).
TEST(CalendarTest, WholeDaysCountCalendarDaysElapsedDaysCountWallClockDays) {
    struct Case {
        std::string name;
        std::string zone;
        TimePoint from;
        TimePoint to;
        int whole;
        int elapsed;
    };
    const std::vector<Case> cases = {
        {"same instant", "UTC", utc(2019, 3, 5, 12), utc(2019, 3, 5, 12), 0, 0},
        {"23:59 to 00:01 next day", "UTC", utc(2019, 3, 5, 23, 59), utc(2019, 3, 6, 0, 1), 1, 0},
        {"reverse", "UTC", utc(2019, 3, 6, 0, 1), utc(2019, 3, 5, 23, 59), -1, 0},
        {"00:01 to 23:59 same day", "UTC", utc(2019, 3, 5, 0, 1), utc(2019, 3, 5, 23, 59), 0, 0},
        {"a week to the minute", "UTC", utc(2019, 3, 1, 9), utc(2019, 3, 8, 9), 7, 7},
        {"a week back", "UTC", utc(2019, 3, 8, 9), utc(2019, 3, 1, 9), -7, -7},
        // 10 Mar 2019 has 23 hours in New York: noon to noon is 23 hours yet one day.
        {"spring forward", "America/New_York", utc(2019, 3, 9, 17), utc(2019, 3, 10, 16), 1, 1},
        {"fall back", "America/New_York", utc(2019, 11, 2, 16), utc(2019, 11, 3, 17), 1, 1},
        // Noon on 5 Mar to noon on 12 Mar is 167 hours and a week; 11:00 is not.
        {"a week over the spring change", "America/New_York", utc(2019, 3, 5, 17), utc(2019, 3, 12, 16), 7, 7},
        {"an hour short of it", "America/New_York", utc(2019, 3, 5, 17), utc(2019, 3, 12, 15), 7, 6},
        // 168 hours after noon on 30 Oct is 11:00 on 6 Nov.
        {"168 hours over the autumn change", "America/New_York", utc(2019, 10, 30, 16), utc(2019, 11, 6, 16), 7, 6},
        {"local days differ from UTC days", "America/New_York", utc(2019, 3, 6, 3), utc(2019, 3, 6, 6), 1, 0},
        {"a year", "UTC", utc(2019, 1, 1), utc(2020, 1, 1), 365, 365},
    };
    for (const auto& c : cases) {
        const Calendar calendar("en_US", c.zone);
        EXPECT_EQ(calendar.wholeDaysBetween(c.from, c.to), c.whole) << c.name;
        EXPECT_EQ(calendar.elapsedDays(c.from, c.to), c.elapsed) << c.name;
    }
}

TEST(CalendarTest, ComponentsFollowTheLocalesCalendar) {
    const TimePoint time = utc(2019, 3, 5, 14, 7, 9);
    const auto gregorian = Calendar("en_US", "America/New_York").components(time);
    ASSERT_TRUE(gregorian);
    EXPECT_EQ(gregorian->year, 2019);
    EXPECT_EQ(gregorian->month, 3);
    EXPECT_EQ(gregorian->day, 5);
    EXPECT_EQ(gregorian->hour, 9);
    EXPECT_EQ(gregorian->minute, 7);
    EXPECT_EQ(gregorian->second, 9);

    const auto japanese = Calendar("ja_JP@calendar=japanese", "UTC").components(time);
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->year, 31);  // Heisei 31
    EXPECT_EQ(japanese->month, 3);
}

TEST(CalendarTest, DateFromComponentsRejectsFieldsOutOfRange) {
    const Calendar calendar("en_US", "UTC");
    EXPECT_EQ(calendar.date({.year = 2019, .month = 3, .day = 5}), utc(2019, 3, 5));
    EXPECT_EQ(calendar.date({.year = 2020, .month = 2, .day = 29}), utc(2020, 2, 29));
    EXPECT_EQ(calendar.date({.year = 2019, .month = 2, .day = 29}), std::nullopt);
    EXPECT_EQ(calendar.date({.year = 2019, .month = 13, .day = 1}), std::nullopt);
    EXPECT_EQ(calendar.date({.year = 2019, .month = 1, .day = 0}), std::nullopt);
    EXPECT_EQ(calendar.date({.year = 2019, .month = 1, .day = 1, .hour = 24}), std::nullopt);
}

} // namespace calendar_tests