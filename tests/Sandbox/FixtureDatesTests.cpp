/*
 * Checks that FixtureDates moves the dates in fixture documents by the whole days between the day
 * they were written for and the day of the run. Single texts go through shifted, whole documents
 * through shiftAll, which changes the document in place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/FixtureDates.hpp"

namespace fixture_dates_tests {

using nlohmann::json;
using sandbox::FixtureDates;

// Midnight UTC of the day plus the given hours, cast to the microseconds that the time point
// counts in.
platform::TimePoint utc(int year, unsigned month, unsigned day, int hour = 0) {
    const std::chrono::sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return std::chrono::time_point_cast<std::chrono::microseconds>(date + std::chrono::hours(hour));
}

// Written as of 2026-03-03 and run on 2019-02-12 (any hour of it): each date
// moves by the same number of days, across month ends and leap days; other
// texts stay as written.
TEST(FixtureDates, MoveEveryDateByTheDaysToTheRunsDay) {
    // Hour 23 shows that the time of day does not add a day. The distance is 2576 days back, so
    // 2024-02-29 becomes 2017-02-09.
    const FixtureDates dates("2026-03-03", utc(2019, 2, 12, 23));
    struct Case {
        const char* written;
        const char* shifted;
    };
    // The last rows must stay: a day that does not exist (2026-02-30), and forms other than a
    // plain date or a full timestamp.
    const Case cases[] = {
        {"2026-03-03", "2019-02-12"},
        {"2026-03-15", "2019-02-24"},
        {"2026-03-22", "2019-03-03"},
        {"2024-02-29", "2017-02-09"},
        {"2026-03-01T10:00:00Z", "2019-02-10T10:00:00Z"},
        {"2026-02-30", "2026-02-30"},
        {"2026-03-15 12:00", "2026-03-15 12:00"},
        {"TODAY", "TODAY"},
        {"08/29", "08/29"},
        {"20260315", "20260315"},
    };
    for (const auto& c : cases) EXPECT_EQ(dates.shifted(c.written), c.shifted) << c.written;

    json document = {{"dueDate", "2026-03-15"},
                     {"history", json::array({{{"date", "2026-02-14"}, {"amount", 150.0}}})},
                     {"2026-03-15", "keys stay"}};
    dates.shiftAll(document);
    // Dates in nested arrays move too, while numbers and object keys stay, even a key that looks
    // like a date.
    EXPECT_EQ(document, (json{{"dueDate", "2019-02-24"},
                              {"history", json::array({{{"date", "2019-01-26"}, {"amount", 150.0}}})},
                              {"2026-03-15", "keys stay"}}));
}

TEST(FixtureDates, NoDayWrittenMovesNothing) {
    // A day that is absent or cannot be read as a date gives no distance, so nothing moves.
    for (const FixtureDates& dates : {FixtureDates(), FixtureDates("soon", utc(2019, 2, 12))}) {
        EXPECT_EQ(dates.shifted("2026-03-15"), "2026-03-15");
        json document = {{"dueDate", "2026-03-15"}};
        dates.shiftAll(document);
        EXPECT_EQ(document["dueDate"], "2026-03-15");
    }
}

} // namespace fixture_dates_tests
