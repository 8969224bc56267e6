#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Text/DateFormatter.hpp"
#include "tests/support/UtcTime.hpp"

namespace date_formatter_tests {

using namespace std::chrono;
using platform::DateFormatter;
using platform::TimePoint;

using testsupport::utc;

const TimePoint kMarch5 = utc(2019, 3, 5, 14, 7, 9, 123);

TEST(DateFormatterTest, FormatsPatternInLocaleTimeZoneAndCalendar) {
    struct Case {
        std::string pattern;
        std::string locale;
        std::string zone;
        std::optional<std::string> calendar;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "UTC", std::nullopt, "2019-03-05T14:07:09.123+0000"},
        {"yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX", "en_US_POSIX", "UTC", "iso8601", "2019-03-05T14:07:09.123Z"},
        {"yyyy-MM-dd HH:mm:ss", "en_US", "America/New_York", std::nullopt, "2019-03-05 09:07:09"},
        {"E, dd MMM yyyy HH:mm:ss 'GMT'", "en_US_POSIX", "UTC", std::nullopt, "Tue, 05 Mar 2019 14:07:09 GMT"},
        {"EEEE", "es_US", "UTC", std::nullopt, "martes"},
        {"yyyy", "ja_JP@calendar=japanese", "UTC", std::nullopt, "0031"},      // Heisei 31
        {"yyyy", "ja_JP@calendar=japanese", "UTC", "gregorian", "2019"},        // explicit calendar wins
        {"h:mm a", "en_US", "Asia/Kolkata", std::nullopt, "7:37 PM"},
    };
    for (const auto& c : cases) {
        const DateFormatter formatter(c.pattern, c.locale, c.zone, c.calendar);
        ASSERT_TRUE(formatter.isValid()) << c.pattern;
        EXPECT_EQ(formatter.format(kMarch5), c.expected) << c.pattern << " " << c.locale;
    }
}

TEST(DateFormatterTest, ParseConsumesTheWholeTextStrictly) {
    const DateFormatter withOffset("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "UTC");
    const DateFormatter httpDate("E, dd MMM yyyy HH:mm:ss 'GMT'", "en_US_POSIX", "UTC");
    const DateFormatter day("yyyy-MM-dd", "en_US_POSIX", "UTC");
    struct Case {
        const DateFormatter* formatter;
        std::string text;
        std::optional<TimePoint> expected;
    };
    const std::vector<Case> cases = {
        {&withOffset, "2019-03-05T09:07:09.123-0500", kMarch5},
        {&withOffset, "2019-03-05T09:07:09.123", std::nullopt},          // offset missing
        {&withOffset, "2019-03-05 09:07:09.123-0500", std::nullopt},
        {&httpDate, "Tue, 05 Mar 2019 14:07:09 GMT", utc(2019, 3, 5, 14, 7, 9)},
        {&httpDate, "Tue, 05 Mar 2019 14:07:09 GM", std::nullopt},        // literal cut short
        {&httpDate, "Tue, 05 Mar 2019 14:07:09", std::nullopt},           // literal missing
        {&httpDate, "Tue, 05 Mar 2019 14:07:09 GMTX", std::nullopt},
        {&day, "2019-03-05", utc(2019, 3, 5)},
        {&day, "2019-03-05x", std::nullopt},                               // trailing text
        {&day, " 2019-03-05", std::nullopt},                               // leading space
        {&day, "\t2019-03-05", std::nullopt},
        {&day, "2019/03/05", std::nullopt},
        {&day, "2019-02-30", std::nullopt},                                // no such day
        {&day, "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.formatter->parse(c.text), c.expected) << "[" << c.text << "]";
    }
}

TEST(DateFormatterTest, ShortDateStyleFollowsTheLocale) {
    struct Case {
        std::string locale;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"en_US", "3/5/19"},
        {"en_GB", "05/03/2019"},
        {"de_DE", "05.03.19"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateFormatter::shortDateStyle(c.locale, "UTC").format(kMarch5), c.expected) << c.locale;
    }
}

TEST(DateFormatterTest, AmPmSymbolsCanBeReplaced) {
    DateFormatter formatter("h:mm a", "ko_KR", "UTC");
    const std::string before = formatter.format(kMarch5);
    EXPECT_EQ(before.find("PM"), std::string::npos) << before;  // the locale has its own markers
    formatter.setAMSymbol("AM");
    formatter.setPMSymbol("PM");
    EXPECT_EQ(formatter.format(kMarch5), "2:07 PM");
    EXPECT_EQ(formatter.format(utc(2019, 3, 5, 0, 5)), "12:05 AM");
}

TEST(DateFormatterTest, ShortMonthSymbolsOfTheLocale) {
    const auto english = DateFormatter("MMM", "en_US", "UTC").shortMonthSymbols();
    ASSERT_EQ(english.size(), 12u);
    EXPECT_EQ(english[0], "Jan");
    EXPECT_EQ(english[2], "Mar");
    const auto spanish = DateFormatter("MMM", "es_US", "UTC").shortMonthSymbols();
    ASSERT_EQ(spanish.size(), 12u);
    EXPECT_EQ(spanish[2].rfind("mar", 0), 0u) << spanish[2];
}

TEST(DateFormatterTest, SharedFormatterIsSafeAcrossThreads) {
    const DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "UTC");
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                const TimePoint when = kMarch5 + hours{24 * (t * 300 + i)};
                const auto back = formatter.parse(formatter.format(when));
                if (back != when) {
                    ++failures[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

} // namespace date_formatter_tests