#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

namespace platform {
namespace descriptor_watch_tests {

// A pipe: a byte written makes the read end readable until it is read.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0); }
    ~Pipe() {
        for (int fd : ends) {
            if (fd >= 0) ::close(fd);
        }
    }
    int readEnd() const { return ends[0]; }
    void put() const { ASSERT_EQ(::write(ends[1], "x", 1), 1); }
    // Takes what was written; false when nothing was.
    bool take() const {
        char bytes[16];
        return ::read(ends[0], bytes, sizeof bytes) > 0;
    }
};

// The test loop looks at its descriptors when it drains and waits on them in
// runUntil(), together with work posted from other threads; a descriptor
// unwatched is not looked at again.
TEST(DispatchWatchedDescriptors, TestLoopRunsReadyForReadableDescriptorsUntilUnwatched) {
    auto loop = TestRunLoop::install();
    Pipe pipe;
    std::atomic<int> readies{0};
    std::thread::id readyThread;
    const auto token = loop->watchReadable(pipe.readEnd(), [&] {
        readyThread = std::this_thread::get_id();
        if (pipe.take()) ++readies;
    });
    ASSERT_NE(token, 0u);

    EXPECT_EQ(loop->runUntilIdle(), 0u);
    EXPECT_EQ(readies, 0) << "nothing to read yet";
    pipe.put();
    loop->runUntilIdle();
    EXPECT_EQ(readies, 1);

    std::thread writer([&] { pipe.put(); });
    EXPECT_TRUE(loop->runUntil([&] { return readies == 2; }, 30.0));
    writer.join();
    EXPECT_EQ(readyThread, std::this_thread::get_id()) << "ready runs on the loop's thread";

    // Posted work still ends a wait on the descriptors.
    std::atomic<bool> posted{false};
    std::thread poster([&] { loop->post([&] { posted = true; }); });
    EXPECT_TRUE(loop->runUntil([&] { return posted.load(); }, 30.0));
    poster.join();
    EXPECT_FALSE(loop->runUntil([] { return false; }, 0.05)) << "gives up after its bound";

    loop->unwatch(token);
    pipe.put();
    loop->runUntilIdle();
    EXPECT_FALSE(loop->runUntil([&] { return readies == 3; }, 0.05));
    EXPECT_EQ(readies, 2);
    RunLoop::setMain(nullptr);
}

// Real threads and real time: the product loop waits on its descriptors,
// posted work and deadlines at once.
TEST(DispatchWatchedDescriptors, ProductLoopWaitsOnDescriptorsPostsAndDeadlinesTogether) {
    SystemRunLoop loop;
    Pipe pipe;
    std::vector<std::string> order;
    std::thread::id readyThread;
    const double start = Clock::current()->monotonicSeconds();
    double delayedAfter = -1;
    std::promise<void> firstRan;
    std::promise<void> delayedRan;
    const auto token = loop.watchReadable(pipe.readEnd(), [&] {
        if (!pipe.take()) return;
        readyThread = std::this_thread::get_id();
        order.push_back("ready");
        loop.postAt(Clock::current()->monotonicSeconds() + 0.05, [&] {
            order.push_back("delayed");
            delayedAfter = Clock::current()->monotonicSeconds() - start;
            delayedRan.set_value();
        });
    });
    ASSERT_NE(token, 0u);
    loop.post([&] {
        order.push_back("first");
        firstRan.set_value();
    });
    std::thread other([&] {
        firstRan.get_future().wait();
        pipe.put();
        delayedRan.get_future().wait();
        loop.post([&] {
            order.push_back("posted");
            loop.stop();
        });
    });
    loop.run();
    other.join();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "ready", "delayed", "posted"}));
    EXPECT_EQ(readyThread, std::this_thread::get_id());
    EXPECT_GE(delayedAfter, 0.05);

    // Unwatched, the descriptor is not looked at again.
    loop.unwatch(token);
    pipe.put();
    loop.post([&] { order.push_back("after"); });
    loop.runFor(0.05);
    EXPECT_EQ(order.back(), "after");
    EXPECT_EQ(std::count(order.begin(), order.end(), "ready"), 1);
}

// A loop that always has work never waits, yet still looks at its
// descriptors every little while.
TEST(DispatchWatchedDescriptors, ProductLoopBusyWithWorkStillLooksAtItsDescriptors) {
    SystemRunLoop loop;
    Pipe pipe;
    bool ready = false;
    loop.watchReadable(pipe.readEnd(), [&] { ready = pipe.take() || ready; });
    pipe.put();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::function<void()> again = [&] {
        if (ready || std::chrono::steady_clock::now() > giveUp) {
            loop.stop();
        } else {
            loop.post(again);
        }
    };
    loop.post(again);
    loop.run();
    EXPECT_TRUE(ready);
}

} // namespace descriptor_watch_tests
} // namespace platform
