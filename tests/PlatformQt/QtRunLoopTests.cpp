#include "QtTestApplication.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/Qt/QtRunLoop.hpp"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace platform;

namespace qt_run_loop_tests {
class QtRunLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtTestApplication();
        Clock::setCurrent(nullptr);
        loop = std::make_shared<QtRunLoop>();
        RunLoop::setMain(loop);
        // A test that goes wrong still ends.
        QTimer::singleShot(20000, [this] { loop->stop(); });
    }
    void TearDown() override { RunLoop::setMain(nullptr); }
    std::shared_ptr<QtRunLoop> loop;
};
TEST_F(QtRunLoopTest, WorkFromAnotherThreadAndTimersRunInsideQtsLoop) {
    std::vector<std::string> order;
    std::atomic<bool> onMain{false};
    const double start = Clock::current()->monotonicSeconds();
    double firedAt = 0;
    // Delayed work and a main-queue timer, then work posted from a background thread.
    DispatchQueue::main()->asyncAfter(0.05, [&] { order.push_back("after"); });
    auto timer = Timer::scheduled(0.1, false, [&](Timer&) {
        firedAt = Clock::current()->monotonicSeconds();
        order.push_back("timer");
        loop->stop();
    });
    std::thread worker([&] {
        DispatchQueue::main()->async([&] {
            onMain = DispatchQueue::current() == DispatchQueue::main();
            order.push_back("posted");
        });
    });
    worker.join();
    loop->run();
    // How long the thread took to start is up to the machine: only the two
    // delays have an order of their own.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_NE(std::find(order.begin(), order.end(), "posted"), order.end());
    EXPECT_LT(std::find(order.begin(), order.end(), "after"), std::find(order.begin(), order.end(), "timer"));
    EXPECT_TRUE(onMain) << "posted work runs as the main queue";
    EXPECT_GE(firedAt - start, 0.1) << "a timer never fires early";
}

TEST_F(QtRunLoopTest, StopBeforeRunEndsTheNextRunAtOnce) {
    loop->stop();
    loop->run();  // returns without waiting for anything
    int ran = 0;
    loop->post([&] { ++ran; });
    EXPECT_EQ(loop->drain(), 1u);
    EXPECT_EQ(ran, 1);
}

} // namespace qt_run_loop_tests
