#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/SlicedWork.hpp"

namespace platform {
namespace sliced_work_tests {

class SlicedWorkTest : public ::testing::Test {
protected:
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::vector<std::string> ran;
};

// With slices of no time at all each step takes a turn of its own: work
// posted meanwhile (a click) runs between two steps, and `done` comes once,
// after the last one.
TEST_F(SlicedWorkTest, StepsRunInOrderASliceATimeWithOtherWorkBetweenThem) {
    SlicedWork work(0);
    work.start(4, [&](std::size_t i) { ran.push_back("step " + std::to_string(i)); }, [&] { ran.push_back("done"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"step 0"})) << "the first slice runs at once";
    EXPECT_TRUE(work.isRunning());
    loop->post([&] { ran.push_back("click"); });
    loop->runUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"step 0", "step 1", "click", "step 2", "step 3", "done"}));
    EXPECT_FALSE(work.isRunning());
}

// A short run fits in one slice: it is over when start returns.
TEST_F(SlicedWorkTest, AShortRunIsDoneWithinStart) {
    SlicedWork work;
    int steps = 0;
    bool done = false;
    work.start(10, [&](std::size_t) { ++steps; }, [&] { done = true; });
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(done);
    EXPECT_EQ(loop->pendingCount(), 0u);
}

// Starting again, cancelling or letting the work go stops what is left of
// the run before; its `done` never comes.
TEST_F(SlicedWorkTest, ANewStartACancelOrTheWorkGoingStopsTheStepsLeft) {
    struct Case {
        const char* name;
        void (*stop)(std::unique_ptr<SlicedWork>&, std::vector<std::string>&);
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"started again",
         [](std::unique_ptr<SlicedWork>& work, std::vector<std::string>& ran) {
             work->start(2, [&ran](std::size_t i) { ran.push_back("new " + std::to_string(i)); },
                         [&ran] { ran.push_back("new done"); });
         },
         {"old 0", "new 0", "new 1", "new done"}},
        {"cancelled", [](std::unique_ptr<SlicedWork>& work, std::vector<std::string>&) { work->cancel(); }, {"old 0"}},
        {"gone", [](std::unique_ptr<SlicedWork>& work, std::vector<std::string>&) { work.reset(); }, {"old 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        auto work = std::make_unique<SlicedWork>(0);
        auto& log = ran;
        work->start(5, [&log](std::size_t i) { log.push_back("old " + std::to_string(i)); },
                    [&log] { log.push_back("old done"); });
        c.stop(work, ran);
        loop->runUntilIdle();
        EXPECT_EQ(ran, c.expected);
    }
}

// A step may start the work again (a page rebuilt while it was being built):
// the rest of the old run does not run.
TEST_F(SlicedWorkTest, AStepThatStartsTheWorkAgainEndsItsOwnRun) {
    SlicedWork work(0);
    work.start(3, [&](std::size_t i) {
        ran.push_back("old " + std::to_string(i));
        if (i == 1) work.start(1, [&](std::size_t) { ran.push_back("new"); }, [&] { ran.push_back("new done"); });
    }, [&] { ran.push_back("old done"); });
    loop->runUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"old 0", "old 1", "new", "new done"}));
}

// Started later, even the first step waits for the queue's next turn: work
// queued before it (the rest of the answer that asked for it) runs first.
TEST_F(SlicedWorkTest, StartedLaterTheFirstStepWaitsForTheNextTurn) {
    SlicedWork work;
    loop->post([&] { ran.push_back("queued before"); });
    work.startLater(2, [&](std::size_t i) { ran.push_back("step " + std::to_string(i)); }, [&] { ran.push_back("done"); });
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(work.isRunning());
    loop->runUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"queued before", "step 0", "step 1", "done"}));
}

} // namespace sliced_work_tests
} // namespace platform
