/*
 * Checks time zones given as POSIX rules, such as "CST6CDT,M3.2.0,M11.1.0", from the parsed fields
 * up to formatted times and calendar days. The parser is tested on accepted and refused forms,
 * then DateFormatter is compared with the C library over many instants, and Calendar is checked
 * around the days when clocks change. Some tests set TZ, which the whole process shares, so they
 * must not run beside other threads that use local time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "Platform/Text/Calendar.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/PosixTimeZone.hpp"
#include "tests/Platform/System/ScopedEnvironment.hpp"
#include "tests/support/UtcTime.hpp"

namespace platform {
namespace posix_time_zone_tests {

using testsupport::utc;

TEST(TextPosixTimeZone, ReadsTheRuleForms) {
    // POSIX counts hours west of UTC as positive, so the 6 in "CST6" becomes -6 * 3600. Without an
    // offset of its own daylight time is one hour ahead, and without a time the change comes at
    // 02:00.
    auto chicago = PosixTimeZone::parse("CST6CDT,M3.2.0,M11.1.0");
    ASSERT_TRUE(chicago);
    EXPECT_EQ(chicago->standardName, "CST");
    EXPECT_EQ(chicago->standardUtcOffsetSeconds, -6 * 3600);
    ASSERT_TRUE(chicago->daylight);
    EXPECT_EQ(chicago->daylight->name, "CDT");
    EXPECT_EQ(chicago->daylight->utcOffsetSeconds, -5 * 3600);
    EXPECT_EQ(chicago->daylight->start.month, 3);
    EXPECT_EQ(chicago->daylight->start.week, 2);
    EXPECT_EQ(chicago->daylight->end.month, 11);
    EXPECT_EQ(chicago->daylight->end.secondsOfDay, 2 * 3600);

    // "-3:30" is east of UTC and becomes 12600 seconds. "J79" is a day number that never counts
    // February 29, and "/24" puts the change at the end of that day.
    auto tehran = PosixTimeZone::parse("<+0330>-3:30<+0430>,J79/24,J263/24");
    ASSERT_TRUE(tehran);
    EXPECT_EQ(tehran->standardName, "+0330");
    EXPECT_EQ(tehran->standardUtcOffsetSeconds, 3 * 3600 + 1800);
    EXPECT_EQ(tehran->daylight->utcOffsetSeconds, 4 * 3600 + 1800);
    EXPECT_EQ(tehran->daylight->start.kind, PosixTimeZone::Transition::Kind::julianNoLeap);
    EXPECT_EQ(tehran->daylight->start.day, 79);
    EXPECT_EQ(tehran->daylight->start.secondsOfDay, 24 * 3600);

    auto noRules = PosixTimeZone::parse("EST5EDT");
    ASSERT_TRUE(noRules && noRules->daylight);
    EXPECT_EQ(noRules->daylight->start.month, 3);  // the C library's default dates
    EXPECT_EQ(noRules->daylight->end.month, 11);

    // A negative time counts back from midnight, so "/-2" means 22:00 on the day before.
    auto negativeTime = PosixTimeZone::parse("<-03>3<-02>,M3.5.0/-2,M10.5.0/-1");
    ASSERT_TRUE(negativeTime);
    EXPECT_EQ(negativeTime->daylight->start.secondsOfDay, -2 * 3600);

    EXPECT_FALSE(PosixTimeZone::parse("JST-9")->daylight);

    // Many of these are one step out of range: month 13, week 6, weekday 7, day J0, hour 25,
    // minute 60 and a change at 168 hours, where 167 is the most.
    const char* refused[] = {
        "",          "CST",       "CS6",           "CST6CDT,M3.2.0",    "CST6CDT,M13.2.0,M11.1.0",
        "CST6CDT,M3.6.0,M11.1.0", "CST6CDT,M3.2.7,M11.1.0", "CST6CDT,J0,J100", "CST25",
        "CST6CDT,M3.2.0/168,M11.1.0", "<AB>3",  "CST6:60",   "America/Chicago", "CST6CDT,M3.2.0,M11.1.0x",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(PosixTimeZone::parse(text)) << text;
    }
}

// The local time and offset the C library gives for `time` under TZ=`rule`,
// as "2021-03-14T03:00:00-05:00".
std::string cLibraryLocalTime(std::time_t time) {
    // Uses the process's current zone, so the caller must set TZ and call tzset() first.
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff;
    // The sign is split off so that it is printed once: -12600 gives 3 and 30, and so "-03:30".
    const long magnitude = offset < 0 ? -offset : offset;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
    return std::string(text) + zone;
}

TEST(TextPosixTimeZone, LocalTimesMatchTheCLibrary) {
    const char* rules[] = {
        "CST6CDT,M3.2.0,M11.1.0",
        "EST5EDT",  // a zone file name: the formatter and the C library both use the zone
        "AEST-10AEDT,M10.1.0,M4.1.0/3",
        "<+0330>-3:30<+0430>,J79/24,J263/24",
        "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
        "NST3:30NDT,M3.2.0/0:01,M11.1.0/0:01",
        "XST3XDT,10,50/1",
        "JST-9",
        "GMT+5",  // five hours behind UTC, as the C library reads it
        "UTC0",
    };
    std::vector<std::time_t> samples;
    const auto seconds = [](TimePoint t) {
        return static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count());
    };
    // The half-hour steps bring samples close to both sides of each change, and 2024 is a leap
    // year, where the ways of numbering days differ.
    for (std::time_t t = seconds(utc(2024, 1, 1)); t < seconds(utc(2025, 1, 1)); t += 1800) samples.push_back(t);
    for (int year : {1962, 2021, 2087}) {
        for (std::time_t t = seconds(utc(year, 1, 1)); t < seconds(utc(year + 1, 1, 1)); t += 6 * 3600) {
            samples.push_back(t);
        }
    }

    test::ScopedEnvironment env;
    for (const char* rule : rules) {
        env.set("TZ", rule);
        ::tzset();
        DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ssxxx", "en_US_POSIX", rule);
        ASSERT_TRUE(formatter.isValid()) << rule;
        int mismatches = 0;
        for (std::time_t t : samples) {
            const TimePoint at{std::chrono::seconds(t)};
            const std::string expected = cLibraryLocalTime(t);
            const std::string actual = formatter.format(at);
            // Counts only mismatches and reports the first three for each rule.
            if (actual != expected && ++mismatches <= 3) {
                ADD_FAILURE() << rule << ": " << actual << " where the C library gives " << expected;
            }
        }
    }
    // The C library keeps the zone from its last tzset(), so a change to TZ is followed by another
    // call.
    env.set("TZ", std::nullopt);
    ::tzset();
}

TEST(TextPosixTimeZone, CalendarDaysFollowTheRule) {
    const Calendar chicago("en_US", "CST6CDT,M3.2.0,M11.1.0");
    ASSERT_TRUE(chicago.isValid());
    // 01:30 is still six hours behind UTC. Clocks then jump from 02:00 to 03:00, so 03:00 below,
    // at five hours behind, is only half an hour later.
    EXPECT_EQ(chicago.date({.era = std::nullopt, .year = 2021, .month = 3, .day = 14, .hour = 1, .minute = 30}),
              utc(2021, 3, 14, 7, 30));
    EXPECT_EQ(chicago.date({.era = std::nullopt, .year = 2021, .month = 3, .day = 14, .hour = 3}),
              utc(2021, 3, 14, 8));
    EXPECT_EQ(chicago.date({.era = std::nullopt, .year = 2021, .month = 7, .day = 1, .hour = 12}),
              utc(2021, 7, 1, 17));
    // 20:00 UTC falls after the autumn change, but that day's midnight came before it, so the
    // start uses the earlier offset of five hours.
    EXPECT_EQ(chicago.startOfDay(utc(2021, 11, 7, 20)), utc(2021, 11, 7, 5));
    EXPECT_EQ(chicago.startOfDay(utc(2021, 11, 8, 3)), utc(2021, 11, 7, 5));  // 21:00 on the 7th locally
    // The 23-hour and the 25-hour day each count as one.
    EXPECT_EQ(chicago.wholeDaysBetween(utc(2021, 3, 13, 18), utc(2021, 3, 15, 17)), 2);
    // From local noon to local noon this is 49 hours, and 47 in the case above; dividing by 24
    // would give 1 for the shorter one.
    EXPECT_EQ(chicago.wholeDaysBetween(utc(2021, 11, 6, 17), utc(2021, 11, 8, 18)), 2);
}

} // namespace posix_time_zone_tests
} // namespace platform

#include "Platform/Dispatch/Clock.hpp"

namespace platform {
namespace posix_time_zone_tests {

TEST(TextPosixTimeZone, ARuleInTZIsTheDeviceZone) {
    test::ScopedEnvironment env;
    env.set("TZ", "CST6CDT,M3.2.0,M11.1.0");
    // TZ must be set before the clock is asked for its zone. The two dates then show both offsets
    // of the rule.
    const std::string zone = SystemClock().timeZoneId();
    DateFormatter formatter("yyyy-MM-dd HH:mm xxx", "en_US_POSIX", zone);
    EXPECT_EQ(formatter.format(testsupport::utc(2021, 7, 1, 12)), "2021-07-01 07:00 -05:00");
    EXPECT_EQ(formatter.format(testsupport::utc(2021, 12, 1, 12)), "2021-12-01 06:00 -06:00");
}

} // namespace posix_time_zone_tests
} // namespace platform
