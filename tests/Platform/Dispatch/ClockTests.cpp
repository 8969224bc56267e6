/*
 * Checks the two clocks behind Clock::current(): a VirtualClock that tests move by hand and the
 * SystemClock that is restored by setting null. Each offers wall time, which may be set freely,
 * and monotonic time, which must not go back. Advancing a VirtualClock moves both, while setNow()
 * moves the wall alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {
namespace clock_tests {

// Goes through whole microseconds, so 502.5 becomes exactly 502,500,000 and can be compared for
// equality.
TimePoint at(double unixSeconds) {
    return TimePoint(std::chrono::microseconds(static_cast<long long>(unixSeconds * 1e6)));
}

TEST(DispatchClock, VirtualClockMovesWallAndMonotonicTogetherWithoutDrift) {
    VirtualClock clock(at(1'000'000));
    double mono = clock.monotonicSeconds();
    // The wall must land exactly on the second after a thousand steps of 0.001, so rounding may
    // not build up. Monotonic time is a double and is given a tolerance.
    for (int i = 0; i < 1000; ++i) {
        clock.advance(0.001);
    }
    EXPECT_EQ(clock.now(), at(1'000'001));
    EXPECT_NEAR(clock.monotonicSeconds() - mono, 1.0, 1e-9);
}

TEST(DispatchClock, VirtualClockNeverRunsBackwards) {
    VirtualClock clock(at(500));
    double mono = clock.monotonicSeconds();
    // A negative step and a target in the past are both ignored and leave both times unchanged.
    clock.advance(-5);
    clock.advanceTo(mono - 1);
    EXPECT_EQ(clock.monotonicSeconds(), mono);
    EXPECT_EQ(clock.now(), at(500));

    clock.advanceTo(mono + 2.5);
    EXPECT_EQ(clock.monotonicSeconds(), mono + 2.5);
    EXPECT_EQ(clock.now(), at(502.5));
}

TEST(DispatchClock, SettingWallTimeLeavesMonotonicTimeAlone) {
    VirtualClock clock(at(100), "America/Chicago");
    double mono = clock.monotonicSeconds();
    clock.setNow(at(5000));
    EXPECT_EQ(clock.monotonicSeconds(), mono);
    // Advancing continues from the newly set wall time: 5000 + 1, not 100 + 1.
    clock.advance(1);
    EXPECT_EQ(clock.now(), at(5001));
    EXPECT_EQ(clock.timeZoneId(), "America/Chicago");
    clock.setTimeZoneId("Europe/Paris");
    EXPECT_EQ(clock.timeZoneId(), "Europe/Paris");
}

TEST(DispatchClock, CurrentIsReplaceableAndRestoresTheSystemClock) {
    auto system = Clock::current();
    ASSERT_NE(dynamic_cast<SystemClock*>(system.get()), nullptr);

    auto virtualClock = std::make_shared<VirtualClock>(at(42));
    Clock::setCurrent(virtualClock);
    EXPECT_EQ(Clock::current(), virtualClock);
    EXPECT_EQ(Clock::current()->now(), at(42));

    // Also keeps the virtual clock from leaking into later tests.
    Clock::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(Clock::current().get()), nullptr);
}

TEST(DispatchClock, SystemClockReadsTheZoneFromTZ) {
    struct Case {
        const char* tz;
        const char* expected;
    };
    const Case cases[] = {
        {"America/Chicago", "America/Chicago"},
        {":Europe/Paris", "Europe/Paris"},
        {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        {":/usr/share/zoneinfo/posix/America/Denver", "America/Denver"},
        {"", "UTC"},
    };
    // One clock serves all the cases, so the zone has to be read from TZ on each call. A leading
    // colon, the zoneinfo directory and its posix folder are stripped, and an empty value means
    // UTC.
    SystemClock clock;
    for (const auto& c : cases) {
        setenv("TZ", c.tz, 1);
        EXPECT_EQ(clock.timeZoneId(), c.expected) << "TZ=" << c.tz;
    }
    unsetenv("TZ");
    // With TZ unset the zone depends on the machine, so no particular name can be expected.
    EXPECT_FALSE(clock.timeZoneId().empty());
}

TEST(DispatchClock, SystemClockIsMonotonicAndNearWallTime) {
    SystemClock clock;
    double a = clock.monotonicSeconds();
    double b = clock.monotonicSeconds();
    EXPECT_LE(a, b);
    auto wall = std::chrono::system_clock::now();
    auto diff = std::chrono::duration_cast<std::chrono::seconds>(wall - clock.now()).count();
    EXPECT_LE(std::abs(diff), 5);
}

} // namespace clock_tests
} // namespace platform
