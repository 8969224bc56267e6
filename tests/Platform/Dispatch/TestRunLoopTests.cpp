/*
 * Pins down the virtual-time loop that other dispatch tests rely on: posting never runs work
 * inline, runUntilIdle() runs what is due without moving time, and advance() steps the clock
 * through the deadlines in its window. Both return the number of items run. runUntil() differs in
 * that it waits in real time, which work coming from other threads needs. The fixture's loop is
 * also the main loop and the source of the current clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

namespace platform {
namespace test_run_loop_tests {

class DispatchTestRunLoop : public ::testing::Test {
protected:
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::vector<std::string> log;

    double now() const { return Clock::current()->monotonicSeconds(); }
    // Builds the work without logging anything; the name is copied in and logged when the loop
    // runs it.
    RunLoop::Work record(std::string name) {
        return [this, name] { log.push_back(name); };
    }
};

TEST_F(DispatchTestRunLoop, InstallMakesItTheMainLoopWithVirtualTime) {
    EXPECT_EQ(RunLoop::main(), loop);
    EXPECT_EQ(Clock::current(), loop->clock());
    EXPECT_EQ(Clock::current()->now(), TimePoint(std::chrono::seconds(1'550'000'000)));
    EXPECT_EQ(Clock::current()->timeZoneId(), "UTC");

    // A second install takes over as the current clock, although the fixture still holds the first
    // loop. The fraction has to survive: 1'600'000'000.5 s is 1'600'000'000'500'000 microseconds.
    auto other = TestRunLoop::install(1'600'000'000.5, "America/Chicago");
    EXPECT_EQ(Clock::current()->now(), TimePoint(std::chrono::microseconds(1'600'000'000'500'000LL)));
    EXPECT_EQ(Clock::current()->timeZoneId(), "America/Chicago");
}

TEST_F(DispatchTestRunLoop, PostedItemsRunFifoIncludingItemsPostedWhileRunning) {
    loop->post([this] {
        log.push_back("a");
        loop->post(record("c"));
    });
    loop->post(record("b"));
    EXPECT_TRUE(log.empty()) << "post never runs inline";

    double before = now();
    // Two items are queued at the call; "c", posted while "a" runs, joins behind "b" and is
    // counted too, which makes 3.
    EXPECT_EQ(loop->runUntilIdle(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(now(), before) << "runUntilIdle does not move time";
    EXPECT_EQ(loop->pendingCount(), 0u);
}

TEST_F(DispatchTestRunLoop, RunUntilIdleLeavesFutureItemsQueued) {
    loop->postAt(now() + 1, record("later"));
    // A deadline already in the past counts as due now and needs no advance.
    loop->postAt(now() - 1, record("overdue"));
    EXPECT_EQ(loop->runUntilIdle(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"overdue"}));
    EXPECT_EQ(loop->pendingCount(), 1u);
}

TEST_F(DispatchTestRunLoop, AdvanceFiresInDeadlineOrderAndEqualDeadlinesInPostingOrder) {
    double t0 = now();
    std::vector<double> seenAt;
    auto stamp = [&](std::string name) {
        return [&, name] {
            log.push_back(name);
            // Read inside the item, so it shows the clock standing at that item's deadline and not
            // yet at the end of the window.
            seenAt.push_back(now() - t0);
        };
    };
    loop->postAt(t0 + 3, stamp("3a"));
    loop->postAt(t0 + 1, stamp("1"));
    loop->postAt(t0 + 3, stamp("3b"));
    loop->postAt(t0 + 2, stamp("2"));
    loop->postAt(t0 + 3, stamp("3c"));

    EXPECT_EQ(loop->advance(5), 5u);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3a", "3b", "3c"}));
    EXPECT_EQ(seenAt, (std::vector<double>{1, 2, 3, 3, 3})) << "each item sees its own deadline";
    EXPECT_EQ(now(), t0 + 5);
}

TEST_F(DispatchTestRunLoop, ItemsScheduledDuringAdvanceFireWhenInsideTheWindow) {
    double t0 = now();
    loop->postAt(t0 + 1, [&] {
        log.push_back("1");
        loop->post(record("1-posted"));
        // now() is t0 + 1 in here, so this one is due at t0 + 3, before the window ends at t0 + 4,
        // and the next at t0 + 11.
        loop->postAt(now() + 2, record("3-chained"));   // inside the window
        loop->postAt(now() + 10, record("11-outside"));  // beyond it
    });
    loop->postAt(t0 + 2, record("2"));

    loop->advance(4);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "1-posted", "2", "3-chained"}));
    EXPECT_EQ(now(), t0 + 4);
    EXPECT_EQ(loop->pendingCount(), 1u);

    // 4 + 7 ends exactly at the t0 + 11 deadline, which still counts as inside.
    loop->advance(7);
    EXPECT_EQ(log.back(), "11-outside");
}

TEST_F(DispatchTestRunLoop, DeadlineExactlyAtTheEndOfTheWindowFires) {
    double t0 = now();
    loop->postAt(t0 + 0.3, record("edge"));
    // In doubles 0.1 + 0.2 need not equal 0.3, so reaching the deadline in two steps must not miss
    // it by a rounding error.
    loop->advance(0.1);
    loop->advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"edge"}));
}

TEST_F(DispatchTestRunLoop, NegativeOrNaNAdvanceRunsDueWorkWithoutMovingTime) {
    double t0 = now();
    loop->post(record("due"));
    EXPECT_EQ(loop->advance(-3), 1u);
    // The due item went in the call before, hence 0. A NaN that got into the clock would fail the
    // next check, as NaN equals nothing.
    EXPECT_EQ(loop->advance(std::nan("")), 0u);
    EXPECT_EQ(now(), t0);
}

TEST_F(DispatchTestRunLoop, CancelWithdrawsAPendingItem) {
    // Shares its deadline with "kept", so cancelling has to go by the token and not by the time.
    auto token = loop->postAtCancellable(now() + 1, record("cancelled"));
    loop->postAt(now() + 1, record("kept"));
    loop->cancel(token);
    loop->cancel(token);  // second cancel is harmless
    loop->advance(2);
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

TEST_F(DispatchTestRunLoop, RunUntilWaitsForWorkPostedFromAnotherThread) {
    std::atomic<bool> done{false};
    std::thread poster([&] { loop->post([&] { done = true; }); });
    // The other thread merely posts; the item itself runs here, inside runUntil(). The 30 s are an
    // upper bound, not a wait.
    EXPECT_TRUE(loop->runUntil([&] { return done.load(); }, 30.0));
    poster.join();

    // Gives up after the real-time bound when nothing comes.
    EXPECT_FALSE(loop->runUntil([] { return false; }, 0.05));
}

// Global work runs on the loop unless asked otherwise; then work to run at
// once goes to the pool's threads and its answer comes back to the loop,
// while delayed work keeps to the loop and its virtual time.
TEST_F(DispatchTestRunLoop, GlobalWorkCanRunOnThreadsWhileDelayedWorkKeepsToTheLoop) {
    const auto here = std::this_thread::get_id();
    for (const bool onThreads : {false, true}) {
        SCOPED_TRACE(onThreads ? "on threads" : "on the loop");
        loop->setGlobalWorkOnThreads(onThreads);
        std::atomic<bool> answered{false};
        std::thread::id ranOn;
        std::thread::id delayedOn;
        DispatchQueue::global()->async([&] {
            ranOn = std::this_thread::get_id();
            // Set after ranOn was written and by way of the main queue, so once runUntil() sees
            // it, ranOn can be read without a lock.
            DispatchQueue::main()->async([&] { answered = true; });
        });
        DispatchQueue::global()->asyncAfter(1, [&] { delayedOn = std::this_thread::get_id(); });
        EXPECT_TRUE(loop->runUntil([&] { return answered.load(); }, 30.0));
        EXPECT_EQ(ranOn == here, !onThreads);
        loop->advance(1);
        EXPECT_EQ(delayedOn, here);
    }
}

TEST_F(DispatchTestRunLoop, DroppingTheLoopReleasesItsPendingWork) {
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    loop->postAt(now() + 100, [token] {});
    token.reset();
    // The main-loop slot and the fixture both hold the loop; both must let go before it is
    // destroyed along with its queued work.
    RunLoop::setMain(nullptr);
    loop.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace test_run_loop_tests
} // namespace platform
