/*
 * Checks offsets from GMT, in seconds, for named zones at fixed instants and for the zone that the
 * current clock reports.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/TimeZone.hpp"

namespace platform {
namespace time_zone_tests {

TimePoint utc(long long seconds) { return TimePoint(std::chrono::seconds(seconds)); }

TEST(TimeZone, OffsetsFollowTheZoneAndItsDaylightSaving) {
    struct Case {
        const char* zone;
        long long at;
        int offset;
    };
    // Half-hour zones keep their minutes: 19800 is 5.5 hours east, -12600 is 3.5 hours west. An
    // unknown name gives 0.
    const Case cases[] = {
        {"America/New_York", 1'550'000'000, -18000},  // February
        {"America/New_York", 1'560'000'000, -14400},  // June
        {"Asia/Kolkata", 1'550'000'000, 19800},
        {"America/St_Johns", 1'550'000'000, -12600},
        {"UTC", 1'550'000'000, 0},
        {"Not/AZone", 1'550'000'000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeZone::secondsFromGMT(c.zone, utc(c.at)), c.offset) << c.zone;
    }
}

TEST(TimeZone, TheDevicesZoneNow) {
    Clock::setCurrent(std::make_shared<VirtualClock>(utc(1'550'000'000), "Asia/Kolkata"));
    EXPECT_EQ(TimeZone::currentSecondsFromGMT(), 19800);
    // The current clock is shared, so the virtual one is taken out before another test reads it.
    Clock::setCurrent(nullptr);
}

} // namespace time_zone_tests
} // namespace platform
