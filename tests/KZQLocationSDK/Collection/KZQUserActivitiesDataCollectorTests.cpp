#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <thread>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Collection/KZQUserActivitiesDataCollector.hpp"
#include "KZQLocationSDK/Collection/Monitors/KZQAudioMonitor.hpp"
#include "KZQLocationSDK/Collection/Monitors/KZQCallsMonitor.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQUserActivitiesData.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/ApplicationState.hpp"
#include "Platform/UI/Notification.hpp"

namespace kzqtest {
namespace kzq_user_activities_data_collector_tests {

using namespace kzq;
using nlohmann::json;

class KZQUserActivitiesTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        store = freshDefaults("kzq-activities");
        makeCollector();
    }

    void makeCollector() {
        audioMonitor = KZQAudioMonitor::make(store, audio);
        callsMonitor = KZQCallsMonitor::make(store, calls);
        collector = std::make_shared<KZQUserActivitiesDataCollector>();
        collector->setAudioMonitor(audioMonitor);
        collector->setCallsMonitor(callsMonitor);
        collector->startMonitoring();
    }

    json collect() {
        loop->runUntilIdle();
        std::shared_ptr<KZQRecord> record;
        collector->collectWithCompletion("sub-A", [&](std::shared_ptr<KZQRecord> r) { record = std::move(r); });
        EXPECT_TRUE(record) << "collects on the calling thread";
        return record ? record->dictForSending()["userActivities"] : json();
    }

    static void post(const char* name) {
        platform::NotificationCenter::defaultCenter()->post(platform::Notification{name});
    }

    std::shared_ptr<platform::UserDefaults> store;
    std::shared_ptr<KZQAudioMonitor> audioMonitor;
    std::shared_ptr<KZQCallsMonitor> callsMonitor;
    std::shared_ptr<KZQUserActivitiesDataCollector> collector;
};

TEST_F(KZQUserActivitiesTest, AQuietPeriodReportsZerosAndTheBattery) {
    battery->set(0.427f, platform::BatteryState::unplugged);
    EXPECT_EQ(collect(), json({{"batteryPercent", "42"},
                               {"audioUseCount", "0"},
                               {"audioUseDuration", "0"},
                               {"callReceived", "0"},
                               {"callOut", "0"}}));
    EXPECT_FALSE(battery->isMonitoringEnabled()) << "monitoring is on only for the reading";
    battery->set(-1.0f, platform::BatteryState::unknown);
    EXPECT_EQ(collect()["batteryPercent"], "-100");
}

TEST_F(KZQUserActivitiesTest, CallsAreCountedPerPeriodAndSurviveARestart) {
    calls->ring("in-1");
    calls->ring("in-2");
    calls->dial("out-1");
    calls->simulate(platform::Call{"in-1", false, true, false, false});   // connected: not counted
    calls->simulate(platform::Call{"out-1", true, false, true, false});   // ended: not counted
    calls->simulate(platform::Call{"in-3", false, false, false, true});   // on hold: not counted
    auto first = collect();
    EXPECT_EQ(first["callReceived"], "2");
    EXPECT_EQ(first["callOut"], "1");
    EXPECT_EQ(collect()["callReceived"], "0");

    calls->ring("in-4");
    loop->runUntilIdle();
    makeCollector();  // a new process over the same user defaults
    EXPECT_EQ(collect()["callReceived"], "1");
}

TEST_F(KZQUserActivitiesTest, HeadphoneUsesAreCountedOnceAndTimedPerPeriod) {
    audio->plugInHeadphones();
    loop->advance(90.7);
    audio->unplugHeadphones();
    auto record = collect();
    EXPECT_EQ(record["audioUseCount"], "1");
    EXPECT_EQ(record["audioUseDuration"], "90");

    LogWatch watch;
    audio->plugInHeadphones();
    audio->setRoute({platform::AudioSession::kPortHeadphones}, platform::AudioRouteChangeReason::newDeviceAvailable);
    EXPECT_EQ(watch.count("already counting", KZQLLogLevelWarn), 1);
    loop->advance(10);
    auto spanning = collect();  // headphones still in at the collection
    EXPECT_EQ(spanning["audioUseCount"], "1");
    EXPECT_EQ(spanning["audioUseDuration"], "10");
    loop->advance(25);
    auto next = collect();
    EXPECT_EQ(next["audioUseCount"], "0") << "the use was counted in the period it began";
    EXPECT_EQ(next["audioUseDuration"], "25");
}

TEST_F(KZQUserActivitiesTest, BackgroundEndsAUseAndForegroundBeginsANewOne) {
    audio->plugInHeadphones();
    loop->advance(5);
    post(platform::ApplicationState::kDidEnterBackgroundNotification);
    loop->advance(100);  // in the background: not counted
    post(platform::ApplicationState::kWillEnterForegroundNotification);
    loop->advance(7);
    auto record = collect();
    EXPECT_EQ(record["audioUseCount"], "2");
    EXPECT_EQ(record["audioUseDuration"], "12");
}

TEST_F(KZQUserActivitiesTest, NothingIsCountedOutsideMonitoringAndStoppingForgetsTheCounts) {
    calls->ring("in-1");
    audio->plugInHeadphones();
    loop->advance(20);
    collector->stopMonitoring();
    EXPECT_FALSE(store->object(KZQCallsMonitor::kCallReceivedKey));
    EXPECT_FALSE(store->object(KZQAudioMonitor::kAudioUseCountKey));
    EXPECT_EQ(calls->observerCount(), 0u);

    calls->ring("in-2");
    audio->unplugHeadphones();
    audio->plugInHeadphones();
    loop->advance(20);
    auto record = collect();
    EXPECT_EQ(record["callReceived"], "0");
    EXPECT_EQ(record["audioUseCount"], "0");
    EXPECT_EQ(record["audioUseDuration"], "0");
}

TEST_F(KZQUserActivitiesTest, CountsFromSeveralThreadsAreNeverLost) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 60;
    std::vector<std::thread> threads;
    std::uint64_t taken = 0;
    std::mutex takenMutex;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i) {
                callsMonitor->handleIncomingCall();
                if (t == 0 && i % 20 == 0) {
                    auto counts = callsMonitor->takeCounters();
                    std::lock_guard lock(takenMutex);
                    taken += counts.callReceived;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(taken + callsMonitor->callReceived(), static_cast<std::uint64_t>(kThreads * kCalls));
}

} // namespace kzq_user_activities_data_collector_tests
} // namespace kzqtest
