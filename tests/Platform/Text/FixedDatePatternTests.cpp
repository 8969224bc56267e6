/*
 * Compares two ways of writing and reading dates: the ordinary formatter, which has a shortcut for
 * patterns of plain numbers, and one forced through ICU, whose answer is taken as the truth. The
 * large tests therefore hold no expected texts. They cross locales, patterns and zones with a
 * shared list of instants, or with texts good and spoiled, and count the disagreements. Before
 * comparing a pattern they assert that the shortcut accepts it, since otherwise ICU would be
 * compared with itself. The last test pins down which patterns, locales and calendars are
 * accepted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/FixedDatePattern.hpp"
#include "tests/support/UtcTime.hpp"

namespace fixed_date_pattern_tests {

using namespace std::chrono;
using platform::DateFormatter;
using platform::FixedDatePattern;
using platform::TimePoint;
using testsupport::utc;

// A calendar of nullopt leaves the choice to the locale, which is a different input from naming
// "gregorian" even where both lead to the same calendar.
struct Setting {
    std::string locale;
    std::optional<std::string> calendar;
};

// Both languages of the program and the POSIX locale of server texts.
const std::vector<Setting> kSettings = {
    {"en_US_POSIX", std::nullopt}, {"en_US_POSIX", "iso8601"}, {"en_US", "gregorian"}, {"en_US", std::nullopt},
    {"es_US", std::nullopt},
};

// UTC and zones with offsets of half and quarter hours, half-hour daylight
// time, a day that is skipped, a rule of the TZ variable, an unknown name, and
// local mean times of odd seconds before standard time came.
const std::vector<std::string> kZones = {
    "UTC",          "GMT",           "America/Chicago",     "America/St_Johns",        "Asia/Kathmandu",
    "Australia/Lord_Howe", "Pacific/Chatham", "Pacific/Apia", "Africa/Monrovia", "CST6CDT,M3.2.0,M11.1.0",
    "Nowhere/Atlantis",
};

// Instants from before the Gregorian calendar's start to after year 9999:
// year ends and leap days to the microsecond, days of changes to and from
// daylight time hour by hour, and a spread of others.
std::vector<TimePoint> instants() {
    // The list comes to 825 instants: 14 years of 8, five single ones, 5 times 72 hours, 48 hours
    // and 300 scattered ones. Callers build it once and reuse it, since it is multiplied by each
    // pattern and zone.
    std::vector<TimePoint> out;
    for (int year : {1582, 1599, 1600, 1883, 1899, 1900, 1969, 1970, 1999, 2000, 2011, 2024, 2100, 9999}) {
        const TimePoint start = utc(year, 1, 1);
        // One microsecond before the year must still be written as 31 December with .999, 999
        // microseconds after its start as .000, and 1000 as .001, so rounding instead of cutting
        // off would show.
        for (auto step : {-microseconds{1}, microseconds{0}, microseconds{999}, microseconds{1000}, microseconds{1}}) {
            out.push_back(start + step);
        }
        out.push_back(utc(year, 2, 28, 23, 59, 59, 999));
        // In a leap year this is 29 February and the instant pushed before it is the 28th; in 1900
        // or 2100 both fall on the 28th.
        out.push_back(utc(year, 3, 1) - microseconds{1});
        out.push_back(utc(year, 12, 31, 12, 30));
    }
    out.push_back(utc(10000, 1, 1));
    out.push_back(utc(-5, 6, 1));
    out.push_back(TimePoint{});
    out.push_back(TimePoint{} - microseconds{1});
    // Counts before 1970 are negative and have to be rounded down. -1500 microseconds is
    // 23:59:59.9985 on 31 December 1969, so the milliseconds are 998; dividing towards zero would
    // give 999.
    out.push_back(TimePoint{} - microseconds{1500});
    // Each start is the day before a change of clocks in 2024: 10 March and 3 November in Chicago,
    // 7 April in Lord Howe and Chatham, 29 September in Chatham, 6 October in Lord Howe. Only the
    // first pair spells out its type, which the list needs to deduce the others.
    for (auto [month, day] : {std::pair{3u, 9u}, {4u, 6u}, {9u, 28u}, {10u, 5u}, {11u, 2u}}) {
        for (int hour = 0; hour < 72; ++hour) out.push_back(utc(2024, month, day) + hours{hour} + minutes{29});
    }
    // 2011-12-30 never came in Apia: the day was skipped crossing the date line.
    for (int hour = 0; hour < 48; ++hour) out.push_back(utc(2011, 12, 29) + hours{hour});
    // A constant seed gives the same instants on each run, so a failure can be repeated. The type
    // is unsigned because the multiplication below overflows, which wraps for unsigned numbers and
    // is undefined for signed ones.
    std::uint64_t seed = 0x9e3779b97f4a7c15ULL;
    const auto first = utc(1590, 1, 1).time_since_epoch().count();
    const auto span = utc(10010, 1, 1).time_since_epoch().count() - first;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        out.push_back(TimePoint{microseconds{first + static_cast<std::int64_t>((seed >> 11) % static_cast<std::uint64_t>(span))}});
    }
    return out;
}

// Every pattern the shortcut takes writes what ICU writes, for every setting,
// zone and instant, including those it leaves to ICU (beyond its years, odd
// offsets) and a marker given before ICU's formatter was made.
TEST(FixedDatePatternTest, WritesWhatIcuWrites) {
    // The widths of a letter are tried side by side because each has its own padding or form. In
    // the last pattern a doubled quote stands for one quote, inside quoted text or outside it:
    // 'T''s' writes T's and 'o''clock' writes o'clock. Its bytes beyond ASCII must come through
    // unchanged.
    const std::vector<std::string> patterns = {
        "yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX",
        "yyyy-MM-dd'T'HH:mm:ssSSSZ",
        "MM/dd/yy M/d/y yyy yyyyy d.L.LL",
        "hh:mm a K KK k kk H",
        "S SS SSSS SSSSSS SSSSSSSSS",
        "X XX XXX XXXX XXXXX x xx xxx xxxx xxxxx Z ZZ ZZZ ZZZZZ",
        "'T''s' HH 'o''clock' '' mm\xc2\xb7ss \xc3\xb1",
    };
    const auto when = instants();
    for (const auto& setting : kSettings) {
        for (const auto& pattern : patterns) {
            // Were the pattern refused here, both formatters below would go through ICU and agree
            // without testing anything.
            ASSERT_TRUE(FixedDatePattern::make(pattern, setting.locale, setting.calendar)) << pattern;
            for (const auto& zone : kZones) {
                DateFormatter fast(pattern, setting.locale, zone, setting.calendar);
                DateFormatter icu = DateFormatter::throughIcu(pattern, setting.locale, zone, setting.calendar);
                // Both need the same markers, or the pattern with the letter a would differ
                // wherever the locale has its own, as es_US does with "p. m.".
                for (auto* formatter : {&fast, &icu}) {
                    formatter->setAMSymbol("AM");
                    formatter->setPMSymbol("PM");
                }
                int differences = 0;
                for (const auto& time : when) {
                    const std::string expected = icu.format(time);
                    // Two formatters that both failed and returned nothing would count as
                    // agreeing, so an empty reference stops the test.
                    ASSERT_FALSE(expected.empty());
                    // The right side of && runs only on a mismatch, so differences counts them all
                    // while no more than three are printed for each combination. The check after
                    // the loop reports the total.
                    if (fast.format(time) != expected && ++differences <= 3) {
                        ADD_FAILURE() << pattern << " " << setting.locale << " " << zone << " at "
                                      << time.time_since_epoch().count() << ": " << fast.format(time)
                                      << " instead of " << expected;
                    }
                }
                EXPECT_EQ(differences, 0) << pattern << " " << setting.locale << " " << zone;
            }
        }
    }
}

// Texts read back as ICU reads them, with its refusals: round trips of every
// instant, days that do not exist, numbers out of range, offsets, other
// digits and widths, and every text one character away from a good one.
TEST(FixedDatePatternTest, ReadsWhatIcuReads) {
    struct Reader {
        std::string pattern;
        std::string zone;
    };
    const std::vector<Reader> readers = {
        {"yyyy-MM-dd", "UTC"},
        {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "UTC"},
        {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "America/Chicago"},
        {"yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX", "UTC"},
        {"yyyy-MM-dd HH:mm:ss", "GMT"},
        {"yyyy-MM-dd HH:mm:ss", "America/Chicago"},  // left to ICU: the zone's offset changes
        {"dd/MM/yyyy HH:mm xx", "UTC"},
        {"HH:mm:ss.SSS", "UTC"},
    };
    // The texts carry no expected result, and each is given to each reader, so many are refused
    // for their shape alone. In Chicago 02:30 on 10 March 2019 does not exist and 01:30 on 3
    // November 2019 comes twice; ICU's choice is the one to match.
    const std::vector<std::string> texts = {
        "2024-02-29", "2023-02-29", "2100-02-29", "2000-02-29", "2019-00-10", "2019-13-10", "2019-04-31",
        "2019-01-32", "2019-01-00", "0000-01-01", "1582-10-10", "1599-12-31", "1600-01-01", "9999-12-31",
        "10000-01-01", "2019-1-05", "2019-01-5", "+2019-01-05", "-2019-01-05", " 2019-01-05", "2019-01-05 ",
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x91\xef\xbc\x99-01-05", "\xd9\xa2\xd9\xa0\xd9\xa1\xd9\xa9-01-05",
        "2019-03-05T24:00:00.000+0000", "2019-03-05T23:60:00.000+0000", "2019-03-05T23:59:60.000+0000",
        "2019-03-05T23:59:59.999+2359", "2019-03-05T23:59:59.999+2400", "2019-03-05T23:59:59.999-0060",
        "2019-03-05T23:59:59.999-0000", "2019-03-05T23:59:59.999Z", "2019-03-05T23:59:59.999+05:30",
        "2019-03-05T23:59:59.999+0530", "2019-03-05T23:59:59.999+053", "2019-03-05T23:59:59.99+0530",
        "2019-03-05T23:59:59.9999+0530", "2019-03-05T23:59:59.999+14", "2019-03-05T00:00:00.000-05:00",
        "2019-03-05T00:00:00.000-0500", "2019-03-05T00:00:00.000Z", "2019-03-05T00:00:00.000z",
        "2019-03-05 00:00:00", "2019-03-10 02:30:00", "2019-11-03 01:30:00", "2019-03-05 7:05:09",
        "05/03/2019 14:07 +0530", "05/03/2019 14:07 Z", "05/03/2019 14:07 +05:30", "14:07:09.123", "24:00:00.000",
        "", "-", "2019", "2019-03", "2019-03-05T",
    };
    const auto when = instants();
    for (const auto& setting : {Setting{"en_US_POSIX", "gregorian"}, Setting{"en_US", std::nullopt},
                                Setting{"es_US", std::nullopt}}) {
        for (const auto& reader : readers) {
            // The zone is not passed to make, so this passes even for the Chicago reader without
            // an offset, whose texts are left to ICU.
            ASSERT_TRUE(FixedDatePattern::make(reader.pattern, setting.locale, setting.calendar)) << reader.pattern;
            const DateFormatter fast(reader.pattern, setting.locale, reader.zone, setting.calendar);
            const DateFormatter icu = DateFormatter::throughIcu(reader.pattern, setting.locale, reader.zone, setting.calendar);
            // A fresh copy for each reader, since the texts added below are written in that
            // reader's own pattern.
            std::vector<std::string> inputs = texts;
            // What comes back need not equal the instant, because yyyy-MM-dd loses the time of
            // day. For that reason the two parsers are compared with each other and not with the
            // instant.
            for (const auto& time : when) inputs.push_back(icu.format(time));
            for (const auto& good : {icu.format(utc(2019, 3, 5, 14, 7, 9, 123)), icu.format(utc(2024, 2, 29, 23, 59, 59, 999))}) {
                // Runs one position past the last character, where a character can be added but
                // none removed or replaced. "2019-03-05" gives 10 removals, 99 insertions and 90
                // replacements with the nine characters tried.
                for (std::size_t at = 0; at <= good.size(); ++at) {
                    if (at < good.size()) inputs.push_back(good.substr(0, at) + good.substr(at + 1));
                    for (char c : std::string("09+-:Z .T")) {
                        inputs.push_back(good.substr(0, at) + c + good.substr(at));
                        if (at < good.size()) inputs.push_back(good.substr(0, at) + c + good.substr(at + 1));
                    }
                }
            }
            int differences = 0;
            for (const auto& text : inputs) {
                const auto expected = icu.parse(text);
                const auto got = fast.parse(text);
                // Two empty optionals are equal, so a refusal by both counts as agreement, and a
                // refusal by only one as a difference.
                if (got != expected && ++differences <= 3) {
                    ADD_FAILURE() << reader.pattern << " " << setting.locale << " " << reader.zone << " [" << text
                                  << "]: " << (got ? std::to_string(got->time_since_epoch().count()) : "nothing")
                                  << " instead of "
                                  << (expected ? std::to_string(expected->time_since_epoch().count()) : "nothing");
                }
            }
            EXPECT_EQ(differences, 0) << reader.pattern << " " << setting.locale << " " << reader.zone;
        }
    }
}

// A short date style of numbers only is written as ICU's formatter of the
// style writes it.
TEST(FixedDatePatternTest, ShortDateStylesWriteWhatIcuWrites) {
    const auto when = instants();
    // Not all of these styles are plain numbers: es_US names its month, ar_EG has digits of its
    // own and the Japanese locale another calendar. The two formatters have to agree there as
    // well.
    for (const std::string locale : {"en_US", "en", "en_US_POSIX", "en_GB", "en_AU", "en_CA", "en_IN", "en_001",
                                     "es_US", "es_419", "de_DE", "ja_JP@calendar=japanese", "ar_EG"}) {
        for (const std::string zone : {"UTC", "America/Chicago", "Asia/Kathmandu"}) {
            const DateFormatter style = DateFormatter::shortDateStyle(locale, zone);
            const DateFormatter icu = DateFormatter::shortDateStyleThroughIcu(locale, zone);
            int differences = 0;
            for (const auto& time : when) {
                if (style.format(time) != icu.format(time) && ++differences <= 3) {
                    ADD_FAILURE() << locale << " " << zone << " at " << time.time_since_epoch().count() << ": "
                                  << style.format(time) << " instead of " << icu.format(time);
                }
            }
            EXPECT_EQ(differences, 0) << locale << " " << zone;
        }
    }
}

// Names, words of the locale and other calendars and digits stay with ICU.
TEST(FixedDatePatternTest, TakesOnlyNumbersInLatinDigitsAndTheGregorianCalendar) {
    struct Case {
        std::string pattern;
        std::string locale;
        std::optional<std::string> calendar;
        bool taken;
    };
    // Width decides as well as the letter: ZZZ and a single a are accepted, while ZZZZ and aaaa
    // ask for words of the locale. A keyword in the locale can rule out a pattern that en_US alone
    // would pass, YYYY is the year of the week count and not yyyy, and an unclosed quote or an
    // empty pattern is refused.
    const std::vector<Case> cases = {
        {"yyyy-MM-dd", "en_US_POSIX", std::nullopt, true},
        {"yyyy-MM-dd", "es_419", std::nullopt, true},
        {"yyyy-MM-dd", "en", std::nullopt, true},
        {"MMM d", "en_US", std::nullopt, false},
        {"EEEE", "en_US", std::nullopt, false},
        {"zzz", "en_US", std::nullopt, false},
        {"ZZZZ", "en_US", std::nullopt, false},
        {"aaaa", "en_US", std::nullopt, false},
        {"yyyy-MM-dd", "ar_EG", std::nullopt, false},
        {"yyyy-MM-dd", "ja_JP@calendar=japanese", std::nullopt, false},
        {"yyyy-MM-dd", "en_US@numbers=arab", std::nullopt, false},
        {"yyyy-MM-dd", "en_US", "buddhist", false},
        {"YYYY-ww", "en_US", std::nullopt, false},
        {"yyyy-MM-dd'T", "en_US", std::nullopt, false},
        {"", "en_US", std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedDatePattern::make(c.pattern, c.locale, c.calendar).has_value(), c.taken)
            << c.pattern << " " << c.locale;
    }
}

} // namespace fixed_date_pattern_tests
