/*
 * Drives a group's enter/leave count and checks when its notify blocks run: they wait until the
 * count is back at zero and are then posted to their queues. The fixture installs a virtual-time
 * loop, so posted blocks run when the test drains it. That lets a test look at the log both before
 * and after the drain.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

namespace platform {
namespace dispatch_group_tests {

class DispatchGroupTest : public ::testing::Test {
protected:
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::vector<std::string> log;
};

TEST_F(DispatchGroupTest, NotifyRunsOnTheQueueOnceTheLastTaskLeaves) {
    DispatchGroup group;
    group.enter();
    group.enter();
    std::shared_ptr<DispatchQueue> seen;
    group.notify(DispatchQueue::main(), [&] {
        log.push_back("notified");
        seen = DispatchQueue::current();
    });
    auto serial = DispatchQueue::makeSerial("after");
    group.notify(serial, [&] { log.push_back("second"); });

    // One of the two enters is still open (count 2 to 1), so draining the loop must find nothing
    // to run.
    group.leave();
    loop->runUntilIdle();
    EXPECT_TRUE(log.empty());

    group.leave();
    EXPECT_TRUE(log.empty()) << "notify work is posted, not run inside leave()";
    loop->runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"notified", "second"}));
    EXPECT_EQ(seen, DispatchQueue::main());

    // Each block runs once: a new round does not repeat them.
    group.enter();
    group.leave();
    loop->runUntilIdle();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DispatchGroupTest, NotifyOnAnEmptyGroupRunsSoonButNotInline) {
    DispatchGroup group;
    group.notify(DispatchQueue::main(), [&] { log.push_back("now"); });
    EXPECT_TRUE(log.empty());
    loop->runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
}

TEST_F(DispatchGroupTest, UnbalancedLeaveIsIgnoredAndDoesNotFireEarly) {
    DispatchGroup group;
    // The count must stay at 0 here: at -1, the enter() below would bring it back to 0 and the
    // notify would see an empty group.
    group.leave();
    EXPECT_EQ(group.count(), 0);
    group.enter();
    group.notify(DispatchQueue::main(), [&] { log.push_back("done"); });
    loop->runUntilIdle();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group.count(), 1);
}

TEST_F(DispatchGroupTest, CopiesShareOneCountAndLeavesFromOtherThreadsCount) {
    DispatchGroup group;
    DispatchGroup copy = group;
    for (int i = 0; i < 8; ++i) {
        group.enter();
    }
    EXPECT_EQ(copy.count(), 8);
    copy.notify(DispatchQueue::main(), [&] { log.push_back("all left"); });

    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // Captured by value, so each thread leaves through its own handle onto the shared count.
        threads.emplace_back([copy]() mutable { copy.leave(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    // The joins come first, so all eight leaves have happened and one drain shows the block ran
    // just once.
    loop->runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"all left"}));
    EXPECT_EQ(group.count(), 0);
}

} // namespace dispatch_group_tests
} // namespace platform
