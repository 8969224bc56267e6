/*
 * Runs one-shot and repeating timers on a virtual-time loop and compares the exact times at which
 * they fire. A scheduled timer waits as a pending item on the loop, which also keeps it alive, so
 * a test moves it on with advance() and uses pendingCount() to see that nothing is left behind.
 * The callback receives its timer and may invalidate or reschedule it from inside.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/Timer.hpp"

namespace platform {
namespace timer_tests {

class DispatchTimer : public ::testing::Test {
protected:
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    // Must stay declared after loop: members are initialized in order, and the clock to read is
    // the one that install() puts in place.
    double t0 = Clock::current()->monotonicSeconds();
    std::vector<double> firedAt;

    Timer::Callback recordFire() {
        return [this](Timer&) { firedAt.push_back(Clock::current()->monotonicSeconds() - t0); };
    }
};

TEST_F(DispatchTimer, OneShotFiresOnceOnTheMainQueueAndIsThenInvalid) {
    std::shared_ptr<DispatchQueue> seen;
    auto timer = Timer::scheduled(2, false, [&](Timer& t) {
        firedAt.push_back(Clock::current()->monotonicSeconds() - t0);
        seen = DispatchQueue::current();
        // A one-shot is already invalid when its callback begins, so setFireIn() in the callback
        // can make it valid again.
        EXPECT_FALSE(t.isValid());
    });
    EXPECT_TRUE(timer->isValid());
    loop->advance(1.9);
    EXPECT_TRUE(firedAt.empty());
    loop->advance(10);
    EXPECT_EQ(firedAt, (std::vector<double>{2}));
    EXPECT_EQ(seen, DispatchQueue::main());
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(loop->pendingCount(), 0u);
}

TEST_F(DispatchTimer, RepeatingFiresEveryIntervalUntilInvalidated) {
    auto timer = Timer::scheduled(1.5, true, recordFire());
    loop->advance(5);
    // The firing due at 6 lies outside the 5 s window and stays pending, which is what
    // invalidate() has to withdraw below.
    EXPECT_EQ(firedAt, (std::vector<double>{1.5, 3, 4.5}));
    EXPECT_TRUE(timer->isValid());
    timer->invalidate();
    loop->advance(5);
    EXPECT_EQ(firedAt.size(), 3u);
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(loop->pendingCount(), 0u) << "invalidate withdraws the pending firing";
}

TEST_F(DispatchTimer, RepeatingTimerSkipsPeriodsItMissed) {
    auto timer = Timer::scheduled(1, true, recordFire());
    // A long item keeps the loop busy past three deadlines: one late firing,
    // then back on the original schedule.
    loop->postAt(t0 + 0.5, [this] { loop->clock()->advanceTo(t0 + 3.7); });
    // The firing due at 1 happens at 3.7, when the long item ends. Those for 2 and 3 are dropped,
    // and the next ones come at 4 and 5, not at 4.7.
    loop->advance(5);
    EXPECT_THAT(firedAt, ::testing::Pointwise(::testing::DoubleNear(1e-9), std::vector<double>{3.7, 4, 5}));
    timer->invalidate();
}

TEST_F(DispatchTimer, InvalidateInsideTheCallbackStopsARepeatingTimer) {
    int fires = 0;
    // The returned handle is dropped at once; the callback reaches the timer through its argument.
    Timer::scheduled(1, true, [&](Timer& t) {
        if (++fires == 2) {
            t.invalidate();
        }
    });
    loop->advance(10);
    EXPECT_EQ(fires, 2);
    EXPECT_EQ(loop->pendingCount(), 0u);
}

TEST_F(DispatchTimer, SetFireInInsideTheCallbackReschedules) {
    struct Case {
        const char* name;
        bool repeats;
        std::vector<double> expected;
    };
    // First fire at 1 moves the next one 3 s out; repeating timers go on at their interval.
    const std::vector<Case> cases = {
        {"one-shot", false, {1, 4}},
        {"repeating", true, {1, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        auto start = Clock::current()->monotonicSeconds();
        std::vector<double> fired;
        auto timer = Timer::scheduled(1, c.repeats, [&](Timer& t) {
            fired.push_back(Clock::current()->monotonicSeconds() - start);
            if (fired.size() == 1) {
                // Counts from the current time: fired at 1, so the next is at 1 + 3 = 4. The
                // one-shot ends there, while the repeating timer goes on from 4 to 5 and 6.
                t.setFireIn(3);
                EXPECT_TRUE(t.isValid()) << c.name;
            }
        });
        loop->advance(6);
        EXPECT_EQ(fired, c.expected) << c.name;
        // The callback refers to this round's locals and the loop is shared by the cases, so the
        // timer must be stopped before the round ends.
        timer->invalidate();
        loop->advance(10);
        EXPECT_EQ(fired, c.expected) << c.name;
    }
}

TEST_F(DispatchTimer, SetFireInFromOutsideReplacesTheScheduledFiring) {
    auto timer = Timer::scheduled(5, false, recordFire());
    loop->advance(1);
    timer->setFireIn(1);
    // Goes to time 11, well past the old deadline of 5, which would show up as a second entry if
    // it were still queued.
    loop->advance(10);
    EXPECT_EQ(firedAt, (std::vector<double>{2})) << "fires once, at the new time only";

    // The time is now 11, so this fires at 13.
    timer->setFireIn(2);  // revives a one-shot that already fired
    EXPECT_TRUE(timer->isValid());
    loop->advance(2);
    EXPECT_EQ(firedAt, (std::vector<double>{2, 13}));
}

TEST_F(DispatchTimer, InvalidatedTimerStaysDead) {
    auto timer = Timer::scheduled(1, false, recordFire());
    // An explicit invalidate is final, unlike the end of a one-shot that has fired: neither
    // setFireIn() nor fire() brings the timer back.
    timer->invalidate();
    timer->setFireIn(1);
    timer->fire();
    loop->advance(5);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_FALSE(timer->isValid());
}

TEST_F(DispatchTimer, TheRunLoopKeepsAScheduledTimerAliveUntilItIsDone) {
    std::weak_ptr<Timer> watch;
    int fires = 0;
    // Only a weak pointer is kept, so after this statement the test no longer owns the timer.
    watch = Timer::scheduled(1, true, [&](Timer& t) {
        if (++fires == 3) {
            t.invalidate();
        }
    });
    EXPECT_FALSE(watch.expired()) << "dropping the handle does not stop the timer";
    loop->advance(10);
    EXPECT_EQ(fires, 3);
    EXPECT_TRUE(watch.expired()) << "released once invalid";
}

TEST_F(DispatchTimer, InvalidateReleasesWhatTheCallbackHolds) {
    auto payload = std::make_shared<int>(7);
    std::weak_ptr<int> watch = payload;
    auto timer = Timer::scheduled(100, true, [payload](Timer&) {});
    payload.reset();
    EXPECT_FALSE(watch.expired());
    // The timer handle is still held here, so the payload is released by invalidate() itself and
    // not by the timer's destruction.
    timer->invalidate();
    EXPECT_TRUE(watch.expired());
}

TEST_F(DispatchTimer, FireRunsNowAndEndsAOneShotButNotARepeatingSchedule) {
    auto oneShot = Timer::scheduled(5, false, recordFire());
    auto repeating = Timer::scheduled(5, true, recordFire());
    oneShot->fire();
    repeating->fire();
    // Both fired inside fire(), at time 0 and before the loop was driven.
    EXPECT_EQ(firedAt, (std::vector<double>{0, 0}));
    EXPECT_FALSE(oneShot->isValid());
    EXPECT_TRUE(repeating->isValid());
    loop->advance(5);
    EXPECT_EQ(firedAt, (std::vector<double>{0, 0, 5})) << "only the repeating timer keeps its schedule";
    repeating->invalidate();
}

TEST_F(DispatchTimer, ZeroIntervalRepeatingTimerDoesNotStallTheLoop) {
    int fires = 0;
    auto timer = Timer::scheduled(0, true, [&](Timer&) { ++fires; });
    // An interval of 0 is raised to a small positive one; otherwise each firing would be due again
    // at once and the loop would never become idle.
    EXPECT_GT(timer->interval(), 0.0);
    loop->runUntilIdle();
    EXPECT_EQ(fires, 0);
    loop->advance(0.001);
    // About ten firings in 0.001 s, so roughly 0.0001 s apart; the range leaves room for rounding
    // at the edge of the window.
    EXPECT_GE(fires, 9);
    EXPECT_LE(fires, 11);
    timer->invalidate();
}

} // namespace timer_tests
} // namespace platform
