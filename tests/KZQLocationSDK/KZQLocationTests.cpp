#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Collection/KZQUserActivitiesDataCollector.hpp"
#include "KZQLocationSDK/Collection/Monitors/KZQAudioMonitor.hpp"
#include "KZQLocationSDK/Collection/Monitors/KZQCallsMonitor.hpp"
#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"
#include "KZQLocationSDK/KZQDataManager.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "KZQLocationSDK/Sending/KZQSendManager.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQScheduler.hpp"
#include "Platform/UI/NotificationCenter.hpp"

namespace kzqtest {
namespace kzq_location_tests {

using namespace kzq;
using nlohmann::json;

constexpr const char* kCollect = "https://collect.veltro.example/";

json document() {
    return {{"locationDataConfig", json::object()},
            {"userActivitiesDataConfig", json::object()},
            {"locationCollectionEndpoint", std::string(kCollect) + "location"},
            {"locationCollectDataInterval", "60"},
            {"locationSendDataInterval", "300"},
            {"userActivitiesCollectionEndpoint", std::string(kCollect) + "activities"},
            {"userActivitiesCollectDataInterval", "3600"},
            {"userActivitiesSendDataInterval", "86400"}};
}

class KZQLocationTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        defaults = freshDefaults("kzq-location");
        storeFile = platform::AppContainer::root() / ("location-" + std::to_string(++instances)) / "DataModel.sqlite";
        transport->script(kDocumentURL, Answer::respond(200, document().dump()));
        transport->scriptPrefix(kCollect, Answer::respond(200));
        // Without permission each location collection stores a record at once
        // (with no position): one record per 60 s.
        location->setAuthorizationStatus(platform::AuthorizationStatus::denied);
        framework = make();
    }

    std::shared_ptr<KZQLocation> make() {
        KZQEndpointPolicy policy({"collect.veltro.example"});
        auto config = KZQConfigManager::make(defaults, nullptr, policy);
        auto activities = std::make_shared<KZQUserActivitiesDataCollector>();
        activities->setAudioMonitor(KZQAudioMonitor::make(defaults, audio));
        activities->setCallsMonitor(KZQCallsMonitor::make(defaults, calls));
        KZQLocation::Parts parts;
        parts.configManager = config;
        parts.storageManager = KZQStorageManager::make(storeFile);
        parts.sendManager = KZQSendManager::make(nullptr, policy);
        parts.prioritiesManager = KZQPrioritiesManager::make(config, defaults);
        parts.collectors[KZQDataType::userActivities] = activities;
        parts.userDefaults = defaults;
        return KZQLocation::make(std::move(parts));
    }

    // Requests sent to the collection endpoints, with their events' subscribers.
    std::vector<std::vector<std::string>> uploads() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& request : transport->requests()) {
            if (request.url.rfind(kCollect, 0) != 0) continue;
            std::vector<std::string> subscribers;
            const auto envelope = json::parse(*request.body);
            for (const auto& event : envelope["producerEvents"]) {
                subscribers.push_back(event["coreData"].value("appSubscriberId", ""));
            }
            out.push_back(subscribers);
        }
        return out;
    }
    // The collection times of every uploaded event.
    std::vector<std::string> uploadedTimestamps() const {
        std::vector<std::string> all;
        for (const auto& request : transport->requests()) {
            if (request.url.rfind(kCollect, 0) != 0) continue;
            const auto envelope = json::parse(*request.body);
            for (const auto& event : envelope["producerEvents"]) all.push_back(event["coreData"]["timestamp"]);
        }
        return all;
    }
    std::size_t documentRequests() const {
        std::size_t n = 0;
        for (const auto& request : transport->requests()) n += request.url == kDocumentURL;
        return n;
    }
    // Every event of every upload so far, by subscriber.
    std::vector<std::string> uploadedSubscribers() const {
        std::vector<std::string> all;
        for (const auto& upload : uploads()) all.insert(all.end(), upload.begin(), upload.end());
        return all;
    }
    std::size_t stored() { loop->runUntilIdle(); return framework->getAllRecords().size(); }

    static inline int instances = 0;
    std::shared_ptr<platform::UserDefaults> defaults;
    std::filesystem::path storeFile;
    std::shared_ptr<KZQLocation> framework;
};

// Stopping, or asking whether it runs, leaves a framework never started
// unmade: no store file appears (the sharing switch turned off, a sign-out),
// and the subscriber an earlier run collected for is forgotten all the same.
TEST(KZQLocationShared, StoppingOrAskingAFrameworkNeverStartedMakesNoStoreFile) {
    const auto store = platform::AppContainer::documentsDirectory() / KZQStorageManager::kStoreFileName;
    platform::UserDefaults::standard()->setString(KZQLocation::kSubscriberIdKey, "SUB-100000001-01");
    KZQLocation::stop();
    EXPECT_FALSE(platform::UserDefaults::standard()->stringForKey(KZQLocation::kSubscriberIdKey));
    EXPECT_FALSE(KZQLocation::running());
    EXPECT_FALSE(std::filesystem::exists(store)) << store;
}

TEST_F(KZQLocationTest, MakingTheObjectStartsNothing) {
    loop->advance(4 * 3600);
    EXPECT_EQ(transport->requestCount(), 0u);
    EXPECT_EQ(calls->observerCount(), 0u);
    EXPECT_EQ(location->startCount(), 0);
    EXPECT_TRUE(framework->getAllRecords().empty());
    EXPECT_FALSE(framework->started());
    EXPECT_EQ(framework->configUpdateScheduler(), nullptr);
}

TEST_F(KZQLocationTest, StartFetchesTheConfigurationCollectsAndSendsUnderTheSubscriber) {
    framework->startSharing("sub-A", kBase);
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("baseURL"), kBase);
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("appSubscriberId"), "sub-A");
    loop->runUntilIdle();
    EXPECT_EQ(documentRequests(), 1u);
    EXPECT_EQ(calls->observerCount(), 1u) << "monitors run from the start";

    loop->advance(60);
    ASSERT_EQ(stored(), 1u);
    EXPECT_EQ(framework->getAllRecords()[0]->core()->appSubscriberId, "sub-A");
    loop->advance(239);
    EXPECT_TRUE(uploads().empty());
    loop->advance(1);  // the first send, 300 s after the start
    const auto sent = uploadedSubscribers();
    EXPECT_GE(sent.size(), 4u);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "sub-A"), static_cast<long>(sent.size()));
    EXPECT_LE(stored(), 1u) << "what was sent left the store";
}

TEST_F(KZQLocationTest, StartingAgainForTheSameSubscriberDoesNothingMore) {
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    auto scheduler = framework->configUpdateScheduler();
    LogWatch watch;
    framework->startSharing("sub-A", "https://content2.veltro.example");
    loop->runUntilIdle();
    EXPECT_EQ(documentRequests(), 1u);
    EXPECT_EQ(framework->configUpdateScheduler(), scheduler);
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("baseURL"), "https://content2.veltro.example");
    EXPECT_EQ(watch.count("Starting"), 0);
}

TEST_F(KZQLocationTest, StartStopStartDownloadsTwiceAndKeepsOneRefreshSchedule) {
    framework->stopInstance();  // before any start: nothing to stop
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    framework->stopInstance();
    auto first = framework->configUpdateScheduler();
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    EXPECT_EQ(documentRequests(), 2u);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(framework->configUpdateScheduler()->isRunning());
    loop->advance(KZQLocation::kConfigRefreshInterval);
    EXPECT_EQ(documentRequests(), 3u);
}

TEST_F(KZQLocationTest, AFailedDownloadDisablesCollectingUntilTheNextSuccess) {
    transport->script(kDocumentURL, {Answer::respond(503, "<html>down</html>"),
                                     Answer::respond(200, document().dump())});
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    for (const auto& manager : framework->dataManagers()) {
        EXPECT_TRUE(manager->started());
        EXPECT_FALSE(manager->collectScheduler()->isRunning());
        EXPECT_FALSE(manager->sendScheduler()->isRunning());
    }
    loop->advance(600);
    EXPECT_EQ(stored(), 0u);
    loop->advance(KZQLocation::kConfigRefreshInterval - 600);
    EXPECT_TRUE(framework->dataManagers()[0]->collectScheduler()->isRunning());
}

TEST_F(KZQLocationTest, StoppingPurgesEverythingAndNothingFollows) {
    transport->script(kDocumentURL, {Answer::respond(200, document().dump()),
                                     Answer::hold(Answer::respond(200, document().dump()))});
    transport->scriptPrefix(kCollect, Answer::respond(500));  // every upload fails: the records stay
    framework->configManager()->setPrioritiesEndpoint("https://content.veltro.example/priorities.txt");
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    loop->advance(60);
    calls->ring("call-1");
    loop->runUntilIdle();
    ASSERT_EQ(stored(), 1u);
    ASSERT_EQ(defaults->integerForKey(KZQCallsMonitor::kCallReceivedKey), 1);
    loop->advance(KZQLocation::kConfigRefreshInterval - 60);  // a refresh is under way...
    ASSERT_TRUE(framework->configManager()->requestInProgress());
    ASSERT_FALSE(uploads().empty()) << "sends were tried";
    ASSERT_GE(stored(), 20u) << "the records collected so far wait in the store";
    const auto before = transport->requestCount();

    framework->stopInstance();
    transport->releaseAll();  // ...and answers after the stop
    loop->runUntilIdle();
    EXPECT_EQ(stored(), 0u);
    EXPECT_FALSE(defaults->object(KZQCallsMonitor::kCallReceivedKey));
    EXPECT_EQ(calls->observerCount(), 0u);
    EXPECT_FALSE(platform::UserDefaults::standard()->object("appSubscriberId"));
    calls->ring("call-2");
    audio->plugInHeadphones();
    loop->advance(3 * 86400);
    EXPECT_EQ(transport->requestCount(), before) << "no request after the stop";
    EXPECT_EQ(stored(), 0u);
    EXPECT_FALSE(defaults->object(KZQCallsMonitor::kCallReceivedKey));
}

TEST_F(KZQLocationTest, AnotherSubscriberNeverGetsThePreviousOnesRecords) {
    transport->scriptPrefix(kCollect, Answer::respond(500));  // nothing leaves for now
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    loop->advance(300);
    ASSERT_GE(stored(), 4u);
    const auto refused = uploadedSubscribers().size();

    transport->scriptPrefix(kCollect, Answer::respond(200));
    framework->startSharing("sub-B", kBase);  // a user change while started
    loop->runUntilIdle();
    EXPECT_EQ(stored(), 0u);
    loop->advance(600);
    const auto sent = uploadedSubscribers();
    ASSERT_GT(sent.size(), refused);
    EXPECT_EQ(std::count(sent.begin() + static_cast<long>(refused), sent.end(), "sub-B"),
              static_cast<long>(sent.size() - refused));
}

TEST_F(KZQLocationTest, ANewObjectOnTheSameStoreSendsUnsentRecordsOnceForTheirSubscriber) {
    transport->scriptPrefix(kCollect, Answer::hold());  // an upload cut off by the end of the run
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    loop->advance(300);
    ASSERT_EQ(transport->heldTasks().size(), 1u);
    const auto unsent = stored();
    ASSERT_GE(unsent, 4u);
    framework.reset();  // the process ends without a stop
    loop->runUntilIdle();

    transport->clearRequests();
    transport->scriptPrefix(kCollect, Answer::respond(200));
    framework = make();
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    loop->advance(300);
    const auto sent = uploadedSubscribers();
    EXPECT_GE(sent.size(), unsent);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "sub-A"), static_cast<long>(sent.size()));
    auto times = uploadedTimestamps();
    std::sort(times.begin(), times.end());
    EXPECT_EQ(std::adjacent_find(times.begin(), times.end()), times.end()) << "each record is sent once";
    EXPECT_LE(stored(), 1u);

    // Records of a subscriber who is not the one starting are dropped unsent.
    transport->scriptPrefix(kCollect, Answer::respond(500));
    loop->advance(120);
    ASSERT_GE(stored(), 1u);
    framework.reset();
    loop->runUntilIdle();
    transport->clearRequests();
    framework = make();
    framework->startSharing("sub-B", kBase);
    loop->runUntilIdle();
    EXPECT_EQ(stored(), 0u);
}

TEST_F(KZQLocationTest, PositionsAndNetworkNamesTravelButNeverReachTheLog) {
    location->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
    wifi->setInterfaces({{"en0", platform::WiFiNetworkInfo{"HomeNetwork", "aa:bb:cc:dd:ee:ff"}}});
    LogWatch watch;
    framework->startSharing("sub-A", kBase);
    loop->runUntilIdle();
    loop->advance(60);
    location->deliver(fix(41.881832, -87.623177, 5));
    loop->advance(240);
    ASSERT_FALSE(uploads().empty());
    const auto body = *transport->requests().back().body;
    EXPECT_NE(body.find("41.881832"), std::string::npos) << "the position is sent";
    EXPECT_NE(body.find("HomeNetwork"), std::string::npos);
    for (const auto& text : {watch.text(), kzq::KZQLLogger::logsText()}) {
        for (const char* secret : {"41.88", "87.62", "HomeNetwork", "aa:bb:cc"}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret;
        }
    }
}

TEST_F(KZQLocationTest, ModesAndTheSendStatusNotification) {
    framework->setTestMode(true);
    EXPECT_TRUE(framework->testMode());
    EXPECT_EQ(framework->environment(), 1u);
    framework->setEnvironment(2);
    EXPECT_FALSE(framework->testMode());

    framework->setPowerSaveMode(true);
    for (const auto& manager : framework->dataManagers()) {
        EXPECT_TRUE(manager->powerSaveMode());
    }

    std::vector<std::shared_ptr<const void>> posted;
    auto token = platform::NotificationCenter::defaultCenter()->addObserver(
        KZQLocationLastSendStatusChangedNotification,
        [&](const platform::Notification& notification) { posted.push_back(notification.object); });
    framework->setLastSendStatus("sent 3 records");
    framework->setLastSendStatus("sent 3 records");
    platform::NotificationCenter::defaultCenter()->removeObserver(token);
    ASSERT_EQ(posted.size(), 2u) << "posted every time, also for the same value";
    EXPECT_EQ(posted[0], framework) << "the notice names the framework object";
    EXPECT_EQ(posted[1], framework);
}

} // namespace kzq_location_tests
} // namespace kzqtest
