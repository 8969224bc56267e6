/*
 * Posts work to main, global and serial queues and checks order, timing and which queue the
 * running item sees as current. Everything runs on a virtual-time loop installed by the fixture:
 * nothing happens until a test calls runUntilIdle() or advance(), and then the items run on the
 * test's own thread. Items write into locals captured by reference, so a test drains the loop
 * before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

namespace platform {
namespace dispatch_queue_tests {

class DispatchQueues : public ::testing::Test {
protected:
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::vector<std::string> log;
};

TEST_F(DispatchQueues, EachQueueReportsItselfAsCurrentWhileItsItemsRun) {
    struct Case {
        const char* name;
        std::shared_ptr<DispatchQueue> queue;
        bool isMain;
    };
    const std::vector<Case> cases = {
        {"main", DispatchQueue::main(), true},
        {"global default", DispatchQueue::global(), false},
        {"global background", DispatchQueue::global(QualityOfService::background), false},
        {"serial", DispatchQueue::makeSerial("com.veltro.test"), false},
    };
    for (const auto& c : cases) {
        std::shared_ptr<DispatchQueue> seen;
        std::shared_ptr<DispatchQueue> seenOrMain;
        // Starts as the opposite of what is expected, so the check below cannot pass on the
        // initial value.
        bool mainThread = !c.isMain;
        bool ran = false;
        c.queue->async([&] {
            ran = true;
            seen = DispatchQueue::current();
            seenOrMain = DispatchQueue::currentOrMain();
            mainThread = DispatchQueue::isMainThread();
        });
        EXPECT_FALSE(ran) << c.name << ": async never runs inline";
        loop->runUntilIdle();
        ASSERT_TRUE(ran) << c.name;
        EXPECT_EQ(seen, c.queue) << c.name;
        EXPECT_EQ(seenOrMain, c.queue) << c.name;
        EXPECT_EQ(mainThread, c.isMain) << c.name;
        // The current queue is set just for the length of an item; a leftover value here would
        // make later code believe it is still on that queue.
        EXPECT_EQ(DispatchQueue::current(), nullptr) << c.name << ": restored after the item";
    }
}

TEST_F(DispatchQueues, NestedWorkSeesItsOwnQueueAndTheOuterOneAfterwards) {
    auto serial = DispatchQueue::makeSerial("outer");
    std::shared_ptr<DispatchQueue> inner;
    std::shared_ptr<DispatchQueue> back;
    serial->async([&] {
        DispatchQueue::main()->async([&] {
            inner = DispatchQueue::current();
            // Runs as a separate item after the main one has ended, so it shows that serial is
            // reported again once main has been current in between.
            serial->async([&] { back = DispatchQueue::current(); });
        });
    });
    loop->runUntilIdle();
    EXPECT_EQ(inner, DispatchQueue::main());
    EXPECT_EQ(back, serial);
}

TEST_F(DispatchQueues, OutsideAnyItemThereIsNoCurrentQueue) {
    EXPECT_EQ(DispatchQueue::current(), nullptr);
    EXPECT_EQ(DispatchQueue::currentOrMain(), DispatchQueue::main());
    EXPECT_TRUE(DispatchQueue::isMainThread()) << "the test body runs on the process's main thread";

    // Both start with values the plain thread must not report, so the checks after the join prove
    // that its body wrote them.
    std::shared_ptr<DispatchQueue> seen = DispatchQueue::main();
    bool mainThread = true;
    std::thread plain([&] {
        seen = DispatchQueue::current();
        mainThread = DispatchQueue::isMainThread();
    });
    plain.join();
    EXPECT_EQ(seen, nullptr);
    EXPECT_FALSE(mainThread);
}

TEST_F(DispatchQueues, RawRunLoopWorkCountsAsMainQueueWork) {
    std::shared_ptr<DispatchQueue> seen;
    // Posted straight to the loop, past any DispatchQueue, yet main must still be reported as
    // current.
    loop->post([&] { seen = DispatchQueue::current(); });
    loop->runUntilIdle();
    EXPECT_EQ(seen, DispatchQueue::main());
}

TEST_F(DispatchQueues, SerialQueuesStayFifoWhenInterleavedWithOtherWork) {
    auto a = DispatchQueue::makeSerial("a");
    auto b = DispatchQueue::makeSerial("b");
    std::vector<std::string> aLog;
    std::vector<std::string> bLog;
    for (int i = 0; i < 5; ++i) {
        // i is copied because the loop variable has moved on by the time the item runs.
        a->async([&, i] {
            aLog.push_back("a" + std::to_string(i));
            if (i == 1) {
                // Posted while a1 runs, when a2 to a4 are already queued, so it lands behind a4
                // and not right after a1.
                a->async([&] { aLog.push_back("a-late"); });
            }
        });
        b->async([&, i] { bLog.push_back("b" + std::to_string(i)); });
        DispatchQueue::main()->async([] {});
    }
    loop->runUntilIdle();
    EXPECT_EQ(aLog, (std::vector<std::string>{"a0", "a1", "a2", "a3", "a4", "a-late"}));
    EXPECT_EQ(bLog, (std::vector<std::string>{"b0", "b1", "b2", "b3", "b4"}));
}

TEST_F(DispatchQueues, PendingItemsKeepASerialQueueAlive) {
    bool ran = false;
    // A weak pointer watches the queue without keeping it alive itself.
    std::weak_ptr<DispatchQueue> watch;
    {
        auto serial = DispatchQueue::makeSerial("short-lived");
        watch = serial;
        serial->async([&] { ran = true; });
    }
    // The test's own handle ended with the scope above, so the pending item is what still holds
    // the queue; once it has run, the queue goes.
    EXPECT_FALSE(watch.expired());
    loop->runUntilIdle();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(watch.expired());
}

TEST_F(DispatchQueues, AsyncAfterRunsAtTheDeadlineOnEveryKindOfQueue) {
    struct Case {
        const char* name;
        std::shared_ptr<DispatchQueue> queue;
    };
    const std::vector<Case> cases = {
        {"main", DispatchQueue::main()},
        {"global", DispatchQueue::global(QualityOfService::utility)},
        {"serial", DispatchQueue::makeSerial("delayed")},
    };
    for (const auto& c : cases) {
        // The cases share one loop whose time is not reset, so each measures from its own start:
        // the second begins 2.5 s after the first.
        double t0 = Clock::current()->monotonicSeconds();
        // No real firing can give -1, so it stands for "has not run".
        double ranAt = -1;
        std::shared_ptr<DispatchQueue> seen;
        c.queue->asyncAfter(2.5, [&] {
            ranAt = Clock::current()->monotonicSeconds() - t0;
            seen = DispatchQueue::current();
        });
        loop->advance(2.4);
        EXPECT_EQ(ranAt, -1) << c.name;
        loop->advance(0.1);
        // Compared with a tolerance of a few rounding steps, since the time is reached as 2.4 +
        // 0.1 and then has the start subtracted.
        EXPECT_DOUBLE_EQ(ranAt, 2.5) << c.name;
        EXPECT_EQ(seen, c.queue) << c.name;
    }
}

TEST_F(DispatchQueues, DelayedSerialWorkQueuesBehindEarlierWork) {
    auto serial = DispatchQueue::makeSerial("mixed");
    serial->asyncAfter(1, [&] { log.push_back("delayed"); });
    serial->async([&] {
        log.push_back("first");
        serial->asyncAfter(1, [&] { log.push_back("delayed-2"); });
    });
    // "first" is due at once and, still at time 0, schedules "delayed-2" for time 1. "delayed" has
    // the same deadline but was scheduled earlier, so it goes ahead.
    loop->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "delayed", "delayed-2"}));
}

TEST_F(DispatchQueues, GlobalQueuesAreSharedPerQuality) {
    EXPECT_EQ(DispatchQueue::global(), DispatchQueue::global(QualityOfService::defaultQoS));
    EXPECT_NE(DispatchQueue::global(QualityOfService::background), DispatchQueue::global());
    EXPECT_EQ(DispatchQueue::main(), DispatchQueue::main());
    EXPECT_TRUE(DispatchQueue::main()->isMain());
    EXPECT_FALSE(DispatchQueue::global()->isMain());
    EXPECT_EQ(DispatchQueue::makeSerial("com.veltro.x")->label(), "com.veltro.x");
    // A label is no identity: asking twice for the same one gives two separate queues.
    EXPECT_NE(DispatchQueue::makeSerial("same"), DispatchQueue::makeSerial("same"));
}

} // namespace dispatch_queue_tests
} // namespace platform
