#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Collection/KZQDataCollector.hpp"
#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"
#include "KZQLocationSDK/KZQDataManager.hpp"
#include "KZQLocationSDK/Sending/KZQSendManager.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQScheduler.hpp"
#include "KZQLocationSDK/Support/KZQSession.hpp"
#include "Platform/System/AppContainer.hpp"

namespace kzqtest {
namespace kzq_data_manager_tests {

using namespace kzq;
using nlohmann::json;

constexpr const char* kEndpoint = "https://collect.veltro.example/location";

class KZQDataManagerTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        store = freshDefaults("kzq-manager");
        records = KZQStorageManager::makeInMemory();
        config = KZQConfigManager::make(store, nullptr, KZQEndpointPolicy());
        priorities = KZQPrioritiesManager::make(config, store);
        session = std::make_shared<KZQSession>();
        manager = KZQDataManager::make(
            KZQDataType::locationData, nullptr,
            KZQDataManager::Parts{records, KZQSendManager::make(nullptr, KZQEndpointPolicy({"collect.veltro.example"})),
                                  priorities, session, nullptr, store});
        location->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
    }

    static std::shared_ptr<const KZQDataTypeConfiguration> configuration(double collect, double send,
                                                                         std::uint64_t batch = 1000) {
        json document = {{"locationCollectionEndpoint", kEndpoint},
                         {"locationCollectDataInterval", std::to_string(collect)},
                         {"locationSendDataInterval", std::to_string(send)},
                         {"locationMaxEventsBatch", std::to_string(batch)}};
        return std::make_shared<const KZQDataTypeConfiguration>(KZQDataType::locationData, &document);
    }

    void storeRecords(int count, const std::string& subscriber = "sub-A") {
        auto limits = configuration(60, 300);
        for (int i = 0; i < count; ++i) {
            auto record = KZQRecord::make();
            record->core()->dataType = "locationData";
            record->core()->appSubscriberId = subscriber;
            record->core()->timestamp = at(1'500'000'000 + i);
            records->storeRecord(record, *limits, nullptr);
        }
        loop->runUntilIdle();
    }

    std::vector<std::size_t> uploadSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& request : transport->requests()) {
            sizes.push_back(json::parse(request.body.value_or("{}"))["producerEvents"].size());
        }
        return sizes;
    }

    std::shared_ptr<platform::UserDefaults> store;
    std::shared_ptr<KZQStorageManager> records;
    std::shared_ptr<KZQConfigManager> config;
    std::shared_ptr<KZQPrioritiesManager> priorities;
    std::shared_ptr<KZQSession> session;
    std::shared_ptr<KZQDataManager> manager;
};

TEST_F(KZQDataManagerTest, CollectionIsHeldBackForAHigherPriorityAppOrALowBattery) {
    struct Case {
        const char* name;
        bool powerSave;
        bool higherPriorityInstalled;
        float level;
        platform::BatteryState state;
        bool cancelled;
        bool batteryRead;
    };
    using S = platform::BatteryState;
    const Case cases[] = {
        {"low and unplugged", true, false, 0.195f, S::unplugged, true, true},
        {"exactly 20 percent", true, false, 0.20f, S::unplugged, false, true},
        {"low but charging", true, false, 0.05f, S::charging, false, true},
        {"low but full", true, false, 0.05f, S::full, false, true},
        {"state unknown", true, false, 0.05f, S::unknown, false, true},
        {"power save off", false, false, 0.05f, S::unplugged, false, false},
        {"higher-priority app", false, true, 1.0f, S::full, true, false},
    };
    schemes->setQueryableSchemes({"beta"});
    for (const auto& c : cases) {
        auto readsBefore = battery->readCount();
        battery->set(c.level, c.state);
        manager->setPowerSaveMode(c.powerSave);
        priorities->setHigherPriorityUrlSchemes(std::vector<std::string>{"beta"});
        schemes->setInstalledSchemes(c.higherPriorityInstalled ? std::set<std::string>{"beta"}
                                                               : std::set<std::string>{});
        EXPECT_EQ(manager->shouldCancelCollection(), c.cancelled) << c.name;
        EXPECT_EQ(battery->readCount() > readsBefore, c.batteryRead) << c.name;
    }
}

TEST_F(KZQDataManagerTest, WithoutAConfigurationNothingRunsUntilOneArrives) {
    session->begin("sub-A");
    LogWatch watch;
    manager->start();
    EXPECT_EQ(watch.count("The scheduler is disabled."), 2);
    loop->advance(3600);
    EXPECT_TRUE(records->getAllRecords().empty());

    manager->setConfiguration(configuration(60, 300));
    loop->advance(60);
    location->deliver(fix(41.881832, -87.623177, 5));
    loop->runUntilIdle();
    EXPECT_EQ(records->getAllRecords().size(), 1u);

    manager->setConfiguration(nullptr);
    EXPECT_FALSE(manager->collectScheduler()->isRunning());
    EXPECT_FALSE(manager->sendScheduler()->isRunning());
}

TEST_F(KZQDataManagerTest, OneSendDrainsTheStoreBatchAfterBatch) {
    transport->scriptPrefix(kEndpoint, Answer::respond(200));
    session->begin("sub-A");
    storeRecords(2500);
    manager->setConfiguration(configuration(60, 300, 1000));
    LogWatch watch;
    manager->sendData(true);
    loop->runUntilIdle();
    EXPECT_EQ(uploadSizes(), (std::vector<std::size_t>{1000, 1000, 500}));
    EXPECT_TRUE(records->getAllRecords().empty());
    EXPECT_EQ(watch.count("No records to send."), 0) << "the closing empty batch is not reported";

    manager->sendData(true);
    loop->runUntilIdle();
    EXPECT_EQ(watch.count("locationData: No records to send.", KZQLLogLevelInfo), 1);
}

TEST_F(KZQDataManagerTest, AFailedUploadKeepsTheBatchForTheNextSend) {
    transport->script(kEndpoint, {Answer::respond(500), Answer::respond(200)});
    session->begin("sub-A");
    storeRecords(3);
    manager->setConfiguration(configuration(60, 300));
    LogWatch watch;
    manager->sendData(true);
    loop->runUntilIdle();
    EXPECT_EQ(records->getAllRecords().size(), 3u);
    EXPECT_EQ(watch.count("Error while sending locationData records", KZQLLogLevelError), 1);
    EXPECT_EQ(transport->requestCount(), 1u) << "no retry before the next scheduled send";

    manager->sendData(true);
    loop->runUntilIdle();
    EXPECT_TRUE(records->getAllRecords().empty());
    EXPECT_EQ(uploadSizes(), (std::vector<std::size_t>{3, 3}));
}

TEST_F(KZQDataManagerTest, OnlyTheCurrentSubscribersRecordsAreSent) {
    transport->scriptPrefix(kEndpoint, Answer::respond(200));
    storeRecords(2, "sub-A");
    storeRecords(1, "sub-B");
    session->begin("sub-B");
    manager->setConfiguration(configuration(60, 300));
    manager->sendData(true);
    loop->runUntilIdle();
    ASSERT_EQ(transport->requestCount(), 1u);
    auto events = json::parse(*transport->lastRequest()->body)["producerEvents"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["coreData"]["appSubscriberId"], "sub-B");
}

TEST_F(KZQDataManagerTest, ARecordFinishedAfterItsSessionEndedIsNotStored) {
    manager->setConfiguration(configuration(60, 300));
    session->begin("sub-A");
    manager->collectData();  // waits for a fix
    loop->runUntilIdle();
    session->end();
    location->deliver(fix(41.881832, -87.623177, 5));
    loop->runUntilIdle();
    EXPECT_TRUE(records->getAllRecords().empty());

    manager->collectData();  // outside a session nothing starts
    loop->runUntilIdle();
    EXPECT_EQ(location->startCount(), 1);
}

TEST_F(KZQDataManagerTest, ACollectIntervalBelowOneSecondStopsCollectingButNotSending) {
    transport->scriptPrefix(kEndpoint, Answer::respond(200));
    session->begin("sub-A");
    storeRecords(1);
    manager->setConfiguration(configuration(0.5, 300));
    manager->start();
    location->setLastLocation(fix(1, 1, 5));
    loop->advance(300);
    EXPECT_FALSE(manager->collectScheduler()->isRunning());
    EXPECT_EQ(transport->requestCount(), 1u);
    EXPECT_TRUE(records->getAllRecords().empty());
    manager->stop();
}

} // namespace kzq_data_manager_tests
} // namespace kzqtest
