#include "QtTestApplication.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Qt/QtRunLoop.hpp"
#include "tests/support/LoopbackServer.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <functional>
#include <future>
#include <string>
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

// A long run of queued work lets Qt's events (a click, a paint) in once it has
// run for a frame's time (16 ms): of items of 4 ms each, no more than five run
// before an event Qt had waiting, and the rest still run after it, in order.
// The items take real time, as the budget is real time.
TEST_F(QtRunLoopTest, QueuedWorkLetsQtsEventsInOnceAFrameHasPassed) {
    constexpr int kItems = 30;
    std::vector<int> ran;
    int ranBeforeTheEvent = -1;
    for (int i = 0; i < kItems; ++i) {
        loop->post([&, i] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4);
            while (std::chrono::steady_clock::now() < until) {
            }
            ran.push_back(i);
            if (i == kItems - 1) loop->stop();
        });
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ranBeforeTheEvent = static_cast<int>(ran.size()); },
                              Qt::QueuedConnection);
    loop->run();
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kItems));
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
    EXPECT_GE(ranBeforeTheEvent, 1);
    EXPECT_LE(ranBeforeTheEvent, 5) << "Qt's event waited for " << ranBeforeTheEvent << " items of 4 ms";
}

// A watched descriptor is a socket notifier of Qt's loop: ready runs on the
// loop's thread when another thread makes it readable; unwatched (here from
// another thread), it is not looked at again.
TEST_F(QtRunLoopTest, WatchedDescriptorRunsReadyInsideQtsLoopUntilUnwatched) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    int readies = 0;
    std::thread::id readyThread;
    const auto token = loop->watchReadable(ends[0], [&] {
        char bytes[16];
        if (::read(ends[0], bytes, sizeof bytes) <= 0) return;
        ++readies;
        readyThread = std::this_thread::get_id();
        loop->stop();
    });
    ASSERT_NE(token, 0u);
    std::thread([&] { ASSERT_EQ(::write(ends[1], "x", 1), 1); }).join();
    loop->run();
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(readyThread, std::this_thread::get_id());
    EXPECT_EQ(std::async(std::launch::async, [&] { return loop->watchReadable(ends[0], [] {}); }).get(), 0u)
        << "only the loop's thread watches";

    std::thread([&] { loop->unwatch(token); }).join();
    ASSERT_EQ(::write(ends[1], "x", 1), 1);
    // The timer lives in this scope, so it cannot fire after the test.
    QTimer stopper;
    stopper.setSingleShot(true);
    QObject::connect(&stopper, &QTimer::timeout, [loop = loop] { loop->stop(); });
    stopper.start(50);
    loop->run();
    EXPECT_EQ(readies, 1);
    ::close(ends[0]);
    ::close(ends[1]);
}

// The product window's loop with the product transport: answers for the main
// queue, on a kept connection and a new one, are read inside Qt's loop and run
// as the main queue, each once.
TEST_F(QtRunLoopTest, TransportAnswersForTheMainQueueRunInsideQtsLoop) {
    testsupport::LoopbackServer server;
    server.get("/n", [](const auto& req, auto& res) { res.set_content(req.get_header_value("X-N"), "text/plain"); });
    auto transport = std::make_shared<CurlTransport>();
    constexpr int kRequests = 7;  // the server ends a connection after five answers
    std::vector<std::string> bodies;
    std::vector<bool> onMain;
    std::function<void(int)> next = [&](int n) {
        HttpRequest request;
        request.url = server.url("/n");
        request.timeoutSeconds = 10;
        request.headers = {{"X-N", std::to_string(n)}};
        transport->send(std::move(request), [&, n](HttpResult result) {
            const auto* response = std::get_if<HttpResponse>(&result);
            bodies.push_back(response != nullptr ? response->body : "failed: " + std::get<HttpError>(result).message);
            onMain.push_back(DispatchQueue::current() == DispatchQueue::main());
            if (n + 1 < kRequests) {
                next(n + 1);
            } else {
                loop->stop();
            }
        });
    };
    loop->post([&] { next(0); });
    loop->run();
    ASSERT_EQ(bodies.size(), static_cast<std::size_t>(kRequests));
    for (int n = 0; n < kRequests; ++n) {
        EXPECT_EQ(bodies[n], std::to_string(n));
        EXPECT_TRUE(onMain[n]);
    }
    transport.reset();
}

} // namespace qt_run_loop_tests
