#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/ThreadPool.hpp"

#include <chrono>
#include <condition_variable>

namespace platform {
namespace real_dispatch_tests {

// Real threads and real time: the product loop with the thread pool behind it.
TEST(DispatchReal, PoolWorkReportsBackToTheProductMainLoop) {
    auto loop = std::dynamic_pointer_cast<SystemRunLoop>(RunLoop::main());
    ASSERT_NE(loop, nullptr);
    const auto mainThread = std::this_thread::get_id();

    constexpr int kGlobalItems = 64;
    constexpr int kSerialItems = 500;
    auto global = DispatchQueue::global(QualityOfService::userInitiated);
    auto serial = DispatchQueue::makeSerial("real.serial");

    std::mutex mutex;
    std::set<std::thread::id> workerThreads;
    int wrongContext = 0;
    std::vector<int> serialOrder;
    std::atomic<int> serialInFlight{0};
    int serialOverlaps = 0;
    int backOnMain = 0;
    bool delayedRan = false;

    DispatchGroup group;
    for (int i = 0; i < kGlobalItems; ++i) {
        group.enter();
        global->async([&] {
            {
                std::lock_guard<std::mutex> lock(mutex);
                workerThreads.insert(std::this_thread::get_id());
                if (DispatchQueue::current() != global || DispatchQueue::isMainThread() ||
                    std::this_thread::get_id() == mainThread) {
                    ++wrongContext;
                }
            }
            DispatchQueue::main()->async([&] {
                if (DispatchQueue::isMainThread() && std::this_thread::get_id() == mainThread) {
                    ++backOnMain;
                }
                group.leave();
            });
        });
    }
    for (int i = 0; i < kSerialItems; ++i) {
        group.enter();
        serial->async([&, i] {
            if (serialInFlight.fetch_add(1) != 0) {
                ++serialOverlaps;
            }
            serialOrder.push_back(i);  // serial: no lock needed
            if (DispatchQueue::current() != serial) {
                std::lock_guard<std::mutex> lock(mutex);
                ++wrongContext;
            }
            serialInFlight.fetch_sub(1);
            group.leave();
        });
    }
    group.enter();
    double start = Clock::current()->monotonicSeconds();
    global->asyncAfter(0.05, [&] {
        delayedRan = Clock::current()->monotonicSeconds() - start >= 0.05;
        group.leave();
    });
    group.notify(DispatchQueue::main(), [&] { loop->stop(); });

    loop->runFor(60);

    EXPECT_EQ(group.count(), 0) << "the loop gave up before the work was done";
    EXPECT_EQ(wrongContext, 0);
    EXPECT_EQ(backOnMain, kGlobalItems);
    EXPECT_EQ(serialOverlaps, 0);
    ASSERT_EQ(serialOrder.size(), static_cast<size_t>(kSerialItems));
    for (int i = 0; i < kSerialItems; ++i) {
        ASSERT_EQ(serialOrder[i], i);
    }
    EXPECT_TRUE(delayedRan);
    EXPECT_FALSE(workerThreads.count(mainThread));
}

// Runs one item on the pool and waits for it; the thread it ran on.
std::thread::id runAndWait(std::function<void()> extra = {}) {
    std::promise<std::thread::id> ran;
    auto future = ran.get_future();
    ThreadPool::shared().submit([&ran, extra] {
        if (extra) extra();
        ran.set_value(std::this_thread::get_id());
    });
    EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return future.get();
}

// Work that comes one item at a time is served by one worker: a thread the
// pool starts keeps its stack and malloc arena, so it starts threads only
// when every started worker is busy; items that wait for each other still
// all run at once, up to the pool's size, also when released by a deadline.
TEST(DispatchReal, ThePoolStartsWorkersOnlyWhenTheStartedOnesAreBusy) {
    auto& pool = ThreadPool::shared();
    ASSERT_GE(pool.workerCount(), 2u);
    const std::size_t before = pool.startedWorkers();
    std::set<std::thread::id> ranOn;
    for (int i = 0; i < 20; ++i) {
        ranOn.insert(runAndWait());
        // One at a time: the next comes once the worker is back from this one,
        // not while it is still leaving the item it has just answered from.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pool.busyWorkers() > 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    }
    EXPECT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(pool.startedWorkers(), before + 1) << "workers started for items that came one at a time";

    // Items that each wait until all of them have started.
    const std::size_t together = std::min<std::size_t>(pool.workerCount(), 4);
    std::mutex mutex;
    std::condition_variable allStarted;
    std::size_t started = 0;
    std::size_t sawAll = 0;
    auto meet = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        ++started;
        allStarted.notify_all();
        if (allStarted.wait_for(lock, std::chrono::seconds(10), [&] { return started >= together; })) ++sawAll;
    };
    std::vector<std::future<std::thread::id>> runs;
    for (std::size_t i = 0; i < together; ++i) runs.push_back(std::async(std::launch::async, [&] { return runAndWait(meet); }));
    for (auto& run : runs) run.get();
    EXPECT_EQ(sawAll, together);
    EXPECT_EQ(pool.startedWorkers(), before + together);

    // Released together by their deadline.
    started = 0;
    sawAll = 0;
    std::size_t done = 0;
    std::condition_variable allDone;
    const double at = Clock::current()->monotonicSeconds() + 0.05;
    for (std::size_t i = 0; i < together + 1; ++i) {
        pool.submitAt(at, [&] {
            meet();
            std::lock_guard<std::mutex> lock(mutex);
            ++done;
            allDone.notify_all();
        });
    }
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_TRUE(allDone.wait_for(lock, std::chrono::seconds(15), [&] { return done == together + 1; }));
    EXPECT_EQ(sawAll, together + 1);
}

TEST(DispatchReal, ProductLoopWakesForPostsAndDeadlinesAndStopsFromAnotherThread) {
    SystemRunLoop loop;
    std::vector<int> order;
    double start = Clock::current()->monotonicSeconds();
    double delayedAfter = -1;
    loop.postAt(start + 0.05, [&] {
        order.push_back(2);
        delayedAfter = Clock::current()->monotonicSeconds() - start;
    });
    std::promise<void> firstRan;
    loop.post([&] {
        order.push_back(1);
        firstRan.set_value();
    });
    std::thread other([&] {
        // Posted while the loop waits for the deadline; it stops the loop after it.
        firstRan.get_future().wait();
        loop.postAt(start + 0.1, [&] { order.push_back(3); });
        loop.postAt(start + 0.1, [&] { loop.stop(); });
    });
    loop.run();
    other.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_GE(delayedAfter, 0.05);

    // A stop requested while not running makes the next run return at once.
    loop.stop();
    loop.post([&] { order.push_back(4); });
    loop.run();
    EXPECT_EQ(order.size(), 3u);
    loop.runFor(0);
    EXPECT_EQ(order.back(), 4);
}

} // namespace real_dispatch_tests
} // namespace platform

namespace platform {
namespace real_dispatch_tests {

// Exit with work queued, delayed and still running: the process must neither
// hang nor crash nor report leaks (sanitizer builds check the child's exit).
void exitWithWorkInFlight() {
    auto loop = RunLoop::main();
    auto serial = DispatchQueue::makeSerial("exit.serial");
    auto started = std::make_shared<std::promise<void>>();
    auto never = std::make_shared<std::promise<void>>();
    DispatchQueue::global()->async([started, release = never->get_future().share()] {
        started->set_value();
        release.wait();  // still running when the process exits
    });
    started->get_future().wait();
    for (int i = 0; i < 100; ++i) {
        serial->async([payload = std::make_shared<std::vector<int>>(100)] {});
    }
    DispatchQueue::global()->asyncAfter(3600, [payload = std::make_shared<int>(1)] {});
    DispatchQueue::main()->asyncAfter(3600, [payload = std::make_shared<int>(2)] {});
    std::exit(0);
}

TEST(DispatchRealDeathTest, ProcessExitsCleanlyWithWorkInFlight) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithWorkInFlight(), ::testing::ExitedWithCode(0), "");
}

} // namespace real_dispatch_tests
} // namespace platform
