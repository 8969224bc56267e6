#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include "KZQLocationSDK/Support/KZQScheduler.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/AppContainer.hpp"

namespace kzqtest {
namespace kzq_scheduler_tests {

using namespace kzq;

class KZQSchedulerTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        store = freshDefaults("kzq-scheduler");
    }

    std::shared_ptr<KZQScheduler> make(double interval) {
        return KZQScheduler::make("Collect-locationData", interval, [this] {
            ++fires;
            onBackground = onBackground && !platform::DispatchQueue::isMainThread() &&
                           platform::DispatchQueue::current()->label() == "global.background";
        }, store);
    }
    void lastFiredAgo(double seconds) {
        store->setDate("KZQScheduler-Collect-locationData-lastFireDate", at(nowSeconds() - seconds));
    }

    std::shared_ptr<platform::UserDefaults> store;
    int fires = 0;
    bool onBackground = true;
};

TEST_F(KZQSchedulerTest, TheScheduleCarriesOnFromTheLastFire) {
    struct Case {
        const char* name;
        std::optional<double> lastFireAgo;  // nothing: never fired
        double firstFireAfter;
    };
    const Case cases[] = {
        {"fired longer ago than the interval", 2000, 0},
        {"fired 600 s ago", 600, 1200},
        {"never fired", std::nullopt, 1800},
        {"last fire in the future", -3600, 1800},
    };
    for (const auto& c : cases) {
        fires = 0;
        store->removeObject("KZQScheduler-Collect-locationData-lastFireDate");
        if (c.lastFireAgo) {
            lastFiredAgo(*c.lastFireAgo);
        }
        auto scheduler = make(1800);
        scheduler->start();
        loop->runUntilIdle();
        if (c.firstFireAfter > 0) {
            EXPECT_EQ(fires, 0) << c.name;
            loop->advance(c.firstFireAfter - 0.5);
            EXPECT_EQ(fires, 0) << c.name;
            loop->advance(0.5);
        }
        EXPECT_EQ(fires, 1) << c.name;
        loop->advance(1800);
        EXPECT_EQ(fires, 2) << c.name << ": then every interval";
        EXPECT_TRUE(scheduler->isRunning());
        scheduler->stop();
        EXPECT_FALSE(scheduler->isRunning());
        EXPECT_TRUE(scheduler->lastIntervalStartDate()) << c.name << ": stopping keeps the last fire";
    }
    EXPECT_TRUE(onBackground) << "handlers run on the background queue";
}

TEST_F(KZQSchedulerTest, ANeverFiredSchedulerRemembersItsStart) {
    auto scheduler = make(900);
    scheduler->start();
    auto remembered = scheduler->lastIntervalStartDate();
    ASSERT_TRUE(remembered);
    EXPECT_EQ(*remembered, platform::Clock::current()->now());
    EXPECT_EQ(scheduler->nextEventDate(), at(nowSeconds() + 900));
}

TEST_F(KZQSchedulerTest, AShorterIntervalThatHasPassedFiresAtOnce) {
    lastFiredAgo(700);
    auto scheduler = make(900);
    scheduler->start();
    loop->runUntilIdle();
    EXPECT_EQ(fires, 0);
    scheduler->setInterval(600);
    loop->runUntilIdle();
    EXPECT_EQ(fires, 1);
    loop->advance(600);
    EXPECT_EQ(fires, 2);
}

TEST_F(KZQSchedulerTest, AnIntervalBelowTheThresholdDisablesIt) {
    auto scheduler = make(0);
    LogWatch watch;
    scheduler->start();
    EXPECT_FALSE(scheduler->isRunning());
    EXPECT_EQ(watch.count("the interval is below the threshold. The scheduler is disabled."), 1);

    auto running = make(300);
    running->start();
    running->setInterval(0);
    EXPECT_FALSE(running->isRunning());
    loop->advance(1000);
    EXPECT_EQ(fires, 0);
}

TEST_F(KZQSchedulerTest, ADiscardedSchedulerNeverFires) {
    auto scheduler = make(60);
    scheduler->start();
    scheduler.reset();
    loop->advance(600);
    EXPECT_EQ(fires, 0);
}

} // namespace kzq_scheduler_tests
} // namespace kzqtest
