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

TEST(CalendarTest, WholeDaysCountCalendarDaysNotHours) {
    struct Case {
        std::string name;
        std::string zone;
        TimePoint from;
        TimePoint to;
        int expected;
    };
    const std::vector<Case> cases = {
        {"same instant", "UTC", utc(2019, 3, 5, 12), utc(2019, 3, 5, 12), 0},
        {"23:59 to 00:01 next day", "UTC", utc(2019, 3, 5, 23, 59), utc(2019, 3, 6, 0, 1), 1},
        {"reverse", "UTC", utc(2019, 3, 6, 0, 1), utc(2019, 3, 5, 23, 59), -1},
        {"00:01 to 23:59 same day", "UTC", utc(2019, 3, 5, 0, 1), utc(2019, 3, 5, 23, 59), 0},
        // 10 Mar 2019 has 23 hours in New York: noon to noon is 23 hours yet one day.
        {"spring forward", "America/New_York", utc(2019, 3, 9, 17), utc(2019, 3, 10, 16), 1},
        {"fall back", "America/New_York", utc(2019, 11, 2, 16), utc(2019, 11, 3, 17), 1},
        {"local days differ from UTC days", "America/New_York", utc(2019, 3, 6, 3), utc(2019, 3, 6, 6), 1},
        {"a year", "UTC", utc(2019, 1, 1), utc(2020, 1, 1), 365},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calendar("en_US", c.zone).wholeDaysBetween(c.from, c.to), c.expected) << c.name;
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