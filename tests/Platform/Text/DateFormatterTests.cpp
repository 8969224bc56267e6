/*
 * Checks that a formatter built from a pattern, a locale, a zone and an optional calendar writes
 * an instant as the expected text, and reads text back to an instant or to nothing when the text
 * does not fit. Most tests are tables: a row holds inputs and the expected result, and a loop runs
 * the rows and prints the inputs of one that fails. Many rows write one shared instant or expect
 * it back from parsing. The last test shares a const formatter between threads, whereas replacing
 * the AM and PM markers needs a formatter that is not const.
 */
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

// A Tuesday afternoon. The single-digit month and day show whether a pattern pads with zeros, the
// hour 14 tells HH from h, and the milliseconds are not zero, so a lost fraction is noticed.
const TimePoint kMarch5 = utc(2019, 3, 5, 14, 7, 9, 123);

TEST(DateFormatterTest, FormatsPatternInLocaleTimeZoneAndCalendar) {
    struct Case {
        std::string pattern;
        std::string locale;
        std::string zone;
        std::optional<std::string> calendar;
        std::string expected;
    };
    // The zone moves the clock that is written: 14:07 UTC is 09:07 in New York, five hours behind,
    // and 19:37 in Kolkata, five and a half ahead, hence 7:37 PM. A calendar of nullopt leaves the
    // choice to the locale, so the Japanese one counts the years of its era.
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
        // Text from an invalid formatter would prove nothing, so the test stops here instead of
        // going on to compare it.
        ASSERT_TRUE(formatter.isValid()) << c.pattern;
        EXPECT_EQ(formatter.format(kMarch5), c.expected) << c.pattern << " " << c.locale;
    }
}

TEST(DateFormatterTest, ParseConsumesTheWholeTextStrictly) {
    // An offset in the text wins over the formatter's zone: 09:07:09.123-0500 is 14:07:09.123 in
    // UTC, which is kMarch5.
    const DateFormatter withOffset("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "UTC");
    // GMT is quoted, so it is matched letter by letter and sets no zone. The time is read in the
    // formatter's own zone, which has to be UTC for 14:07:09 to come back as that hour in UTC.
    const DateFormatter httpDate("E, dd MMM yyyy HH:mm:ss 'GMT'", "en_US_POSIX", "UTC");
    const DateFormatter day("yyyy-MM-dd", "en_US_POSIX", "UTC");
    struct Case {
        // Points at the formatters declared above, which must therefore outlive the table.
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
        // The brackets make a leading space or an empty text visible in the failure message.
        EXPECT_EQ(c.formatter->parse(c.text), c.expected) << "[" << c.text << "]";
    }
}

// A fraction of a second reads at most nine digits; a longer run of digits
// (which once gave a wrong time, and from 35 digits killed the process dividing
// by zero) is refused, whatever script the digits are in and however the
// pattern places its fraction.
TEST(DateFormatterTest, LongFractionsAreRefusedNotMisreadOrFatal) {
    const std::string fortyS(40, 'S');
    const DateFormatter withOffset("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "UTC");
    // Fields that the pattern lacks are filled from the start of 1970, so "123" reads as 123 ms
    // after the epoch.
    const DateFormatter fractionOnly("S", "en_US_POSIX", "UTC");
    // Without separators only the letter counts divide the digits: 4+2+2+2+2+2+3 makes the 17 of
    // 20190305140709123.
    const DateFormatter adjacent("yyyyMMddHHmmssSSS", "en_US_POSIX", "UTC");
    // Forty letters in the pattern do not raise the limit of nine digits. Three digits still read
    // as 123 ms, but the formatter's own output has forty and is refused, so format and parse are
    // not inverses for this pattern.
    const DateFormatter longFraction("HH:mm:ss." + fortyS, "en_US_POSIX", "UTC");
    const DateFormatter adjacentLongFraction("HHmmss" + fortyS, "en_US_POSIX", "UTC");
    const DateFormatter arabic("HH:mm:ss.SSS", "ar_EG", "UTC");
    // A field of eighteen letters allows eighteen digits in a row, but not in
    // the fraction.
    const DateFormatter longYear(std::string(18, 'u') + ".S", "en_US_POSIX", "UTC");
    // Runs through 1 to 9 and starts again, so digits(13) is 1234567891234. A first other than '1'
    // would step past '9' for a long enough run.
    auto digits = [](std::size_t n, char first = '1') {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += static_cast<char>(first + static_cast<char>(i % 9));
        return out;
    };
    // Here n counts characters, not bytes: the digits passed in are multi-byte UTF-8, which the
    // fill constructor of std::string, taking a single char, cannot repeat.
    auto repeated = [](std::size_t n, const std::string& digit) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += digit;
        return out;
    };
    const std::string arabicIndicOne = "\xd9\xa1";
    const std::string fullWidthOne = "\xef\xbc\x91";
    // Only the fraction varies, so a refusal can be put down to it. Digits past the milliseconds
    // are dropped on reading: at("123456") still gives .123.
    const auto at = [](const std::string& fraction) { return "2019-03-05T14:07:09." + fraction + "+0000"; };
    struct Case {
        const DateFormatter* formatter;
        std::string text;
        std::optional<TimePoint> expected;
    };
    const std::vector<Case> cases = {
        {&withOffset, at("123456"), kMarch5},
        {&withOffset, at("123456789"), kMarch5},
        {&withOffset, at("1234567890"), std::nullopt},
        {&withOffset, at(digits(13)), std::nullopt},                // read as 1 ms
        {&withOffset, at(digits(34)), std::nullopt},                // read as 0 ms
        {&withOffset, at(digits(35)), std::nullopt},                // divided by zero
        {&withOffset, at(std::string(40, '0')), std::nullopt},
        {&withOffset, at(digits(4000)), std::nullopt},
        {&withOffset, at(repeated(40, fullWidthOne)), std::nullopt},
        {&withOffset, at(repeated(40, arabicIndicOne)), std::nullopt},
        {&withOffset, at(digits(20) + "E" + digits(20)), std::nullopt},  // one number to the date parser
        {&withOffset, "2019-03-05T14:07:09.-" + digits(40) + "+0000", std::nullopt},
        {&fractionOnly, "123", utc(1970, 1, 1, 0, 0, 0, 123)},
        {&fractionOnly, digits(40), std::nullopt},
        {&adjacent, "20190305140709123", kMarch5},
        {&adjacent, "20190305140709" + digits(40), std::nullopt},
        {&longFraction, "14:07:09.123", utc(1970, 1, 1, 14, 7, 9, 123)},
        {&longFraction, longFraction.format(kMarch5), std::nullopt},  // 40 digits
        {&longFraction, "14:07:09." + digits(60), std::nullopt},
        {&adjacentLongFraction, adjacentLongFraction.format(kMarch5), std::nullopt},  // 46 digits
        {&longYear, "000000000000002019.123", utc(2019, 1, 1, 0, 0, 0, 123)},
        {&longYear, "000000000000002019." + digits(18) + "E" + digits(18), std::nullopt},
        {&arabic, arabic.format(kMarch5), utc(1970, 1, 1, 14, 7, 9, 123)},
        {&arabic, arabic.format(kMarch5) + repeated(40, arabicIndicOne), std::nullopt},
    };
    for (const auto& c : cases) {
        // One text has 4000 digits in its fraction, so the message shows no more than the first 80
        // bytes.
        EXPECT_EQ(c.formatter->parse(c.text), c.expected) << "[" << c.text.substr(0, 80) << "]";
    }
}

TEST(DateFormatterTest, ShortDateStyleFollowsTheLocale) {
    struct Case {
        std::string locale;
        std::string expected;
    };
    // The same day differs in order, padding and year width: en_US has no zeros and two year
    // digits, en_GB pads and writes four.
    const std::vector<Case> cases = {
        {"en_US", "3/5/19"},
        {"en_GB", "05/03/2019"},
        {"de_DE", "05.03.19"},
        // The Spanish of the United States would say "3/5/19", month first.
        {"es_US", "5 de mar de 2019"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateFormatter::shortDateStyle(c.locale, "UTC").format(kMarch5), c.expected) << c.locale;
    }
}

// A Spanish date that names its month says its day first ("5 de mar", as the
// Billing banner does), never "mar 5"; English, numbers and quoted texts stay.
TEST(DateFormatterTest, ASpanishDateSaysItsDayBeforeItsMonth) {
    struct Case {
        std::string pattern;
        std::string locale;
        std::string expected;
    };
    // In "mar, 5 de mar" the first word is Tuesday (martes) and the last is March (marzo). Moving
    // the day also drops its padding, so dd gives 5 and not 05. A pattern with its day already
    // first gains no "de", and one without a day or without a month name keeps its order.
    const std::vector<Case> cases = {
        {"MMM d", "es_US", "5 de mar"},
        {"MMM dd", "es_US", "5 de mar"},
        {"E, MMM d", "es_US", "mar, 5 de mar"},
        {"EEE, MMM d, yyyy, h:mm a", "es_US", "mar, 5 de mar de 2019, 2:07 p.\u00a0m."},
        {"MMMM d, yyyy", "es_US", "5 de marzo de 2019"},
        {"d MMM", "es_US", "5 mar"},
        {"MMM yyyy", "es_US", "mar 2019"},
        {"MM/dd", "es_US", "03/05"},
        {"E, MMM d", "en_US", "Tue, Mar 5"},
        {"EEE, MMM d, yyyy, h:mm a", "en_US", "Tue, Mar 5, 2019, 2:07 PM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateFormatter(c.pattern, c.locale, "UTC").format(kMarch5), c.expected) << c.pattern << " " << c.locale;
    }
    // This pattern comes back character for character even for a Spanish locale, so its day stays
    // padded and gains no "de".
    EXPECT_EQ(DateFormatter::shownPattern("E, dd MMM yyyy HH:mm:ss 'GMT'", "es_US"), "E, dd MMM yyyy HH:mm:ss 'GMT'");
    // A Spanish text in that order still reads back.
    const DateFormatter reader("MMM d yyyy", "es_US", "UTC");
    // Reading follows the order that is shown, not the order of the letters given: the pattern
    // puts MMM first, yet the text starts with the day.
    EXPECT_EQ(reader.parse("5 de mar de 2019"), utc(2019, 3, 5));
}

TEST(DateFormatterTest, AmPmSymbolsCanBeReplaced) {
    DateFormatter formatter("h:mm a", "ko_KR", "UTC");
    // Taken before the setters run, to prove that the later "PM" comes from them and not from the
    // locale.
    const std::string before = formatter.format(kMarch5);
    EXPECT_EQ(before.find("PM"), std::string::npos) << before;  // the locale has its own markers
    formatter.setAMSymbol("AM");
    formatter.setPMSymbol("PM");
    EXPECT_EQ(formatter.format(kMarch5), "2:07 PM");
    // The letter h counts from 1 to 12, so five past midnight is written with 12 and the AM
    // marker.
    EXPECT_EQ(formatter.format(utc(2019, 3, 5, 0, 5)), "12:05 AM");
}

TEST(DateFormatterTest, ShortMonthSymbolsOfTheLocale) {
    const auto english = DateFormatter("MMM", "en_US", "UTC").shortMonthSymbols();
    ASSERT_EQ(english.size(), 12u);
    EXPECT_EQ(english[0], "Jan");
    EXPECT_EQ(english[2], "Mar");
    const auto spanish = DateFormatter("MMM", "es_US", "UTC").shortMonthSymbols();
    ASSERT_EQ(spanish.size(), 12u);
    // rfind from position 0 can match only at the start, so this tests a prefix and allows a
    // locale that adds a full stop.
    EXPECT_EQ(spanish[2].rfind("mar", 0), 0u) << spanish[2];
}

TEST(DateFormatterTest, SharedFormatterIsSafeAcrossThreads) {
    const DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "UTC");
    std::vector<std::thread> threads;
    // One slot for each thread: distinct elements of a vector<int> may be written at the same
    // time, so the counts need no lock.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop goes on changing it while the thread runs. The rest is
        // captured by reference and lives until the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                // Each thread has its own block of 300 days (thread 1 takes days 300 to 599), so a
                // result mixed up with another thread's shows as a wrong instant.
                const TimePoint when = kMarch5 + hours{24 * (t * 300 + i)};
                const auto back = formatter.parse(formatter.format(when));
                // An empty optional differs from a time, so a failed parse is counted as well as a
                // wrong one.
                if (back != when) {
                    ++failures[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    // The joins must come before the counts are read, and a thread destroyed while still joinable
    // would end the process.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

} // namespace date_formatter_tests
