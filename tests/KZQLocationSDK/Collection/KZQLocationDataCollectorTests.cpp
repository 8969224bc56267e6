#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Collection/KZQDeviceAndUserDataCollector.hpp"
#include "KZQLocationSDK/Collection/KZQLocationDataCollector.hpp"
#include "KZQLocationSDK/Collection/KZQUserActivitiesDataCollector.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace kzqtest {
namespace kzq_location_data_collector_tests {

using namespace kzq;
using platform::AuthorizationStatus;

class KZQLocationDataCollectorTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    }

    struct Report {
        int calls = 0;
        std::shared_ptr<KZQRecord> record;
        KZQLocationData* data() const { return static_cast<KZQLocationData*>(record->data().get()); }
    };
    void request(Report& report) {
        collector->collectWithCompletion("sub-A", [&report](std::shared_ptr<KZQRecord> record) {
            ++report.calls;
            report.record = std::move(record);
        });
        loop->runUntilIdle();
    }

    std::shared_ptr<KZQDataCollector> collector = KZQDataCollector::dataCollectorForDataType(KZQDataType::locationData);
};

TEST_F(KZQLocationDataCollectorTest, AFreshAccurateCachedPositionIsUsedAtOnce) {
    struct Case {
        double age;
        double accuracy;
        bool used;
    };
    const Case cases[] = {{29, 50, true}, {30, 50, false}, {29, 50.1, false}, {0, -1, false}};
    for (const auto& c : cases) {
        location->setLastLocation(fix(41.881832, -87.623177, c.accuracy, c.age));
        LogWatch watch;
        Report report;
        request(report);
        EXPECT_EQ(report.calls, c.used ? 1 : 0) << c.age << " s, " << c.accuracy << " m";
        EXPECT_EQ(watch.count("completing the report (cached location found)"), c.used ? 1 : 0);
        EXPECT_EQ(location->updatingCount(), c.used ? 0u : 1u);
        loop->advance(KZQLocationDataCollector::kTimeoutSeconds);  // lets a waiting report end
    }
}

TEST_F(KZQLocationDataCollectorTest, WithoutPermissionTheReportHasNoPositionAndNoUpdatesStart) {
    for (auto status : {AuthorizationStatus::denied, AuthorizationStatus::notDetermined,
                        AuthorizationStatus::restricted}) {
        location->setAuthorizationStatus(status);
        location->setLastLocation(fix(41.881832, -87.623177, 5));
        LogWatch watch;
        Report report;
        request(report);
        ASSERT_EQ(report.calls, 1);
        EXPECT_EQ(report.data()->dictForSending(), nlohmann::json({{"lastCaptureUtcOffset", "0"}}));
        EXPECT_EQ(watch.count("(no location permissions)"), 1);
    }
    location->setAuthorizationStatus(AuthorizationStatus::authorizedAlways);
    location->setLocationServicesEnabled(false);
    Report report;
    request(report);
    EXPECT_EQ(report.calls, 1);
    EXPECT_FALSE(report.data()->latitude);
    EXPECT_EQ(location->startCount(), 0);
}

TEST_F(KZQLocationDataCollectorTest, NoFixWithinThirtySecondsEndsInATimeout) {
    LogWatch watch;
    Report report;
    request(report);
    loop->advance(29.9);
    EXPECT_EQ(report.calls, 0);
    loop->advance(0.2);
    ASSERT_EQ(report.calls, 1);
    EXPECT_EQ(watch.count("(timeout)"), 1);
    EXPECT_EQ(report.data()->dictForSending(), nlohmann::json({{"lastCaptureUtcOffset", "0"}}));
    EXPECT_EQ(location->updatingCount(), 0u);
}

TEST_F(KZQLocationDataCollectorTest, UpdatesRunUntilAGoodFixArrives) {
    wifi->setInterfaces({{"en1", std::nullopt}, {"en0", platform::WiFiNetworkInfo{"HomeNetwork", "aa:bb:cc:dd:ee:ff"}}});
    LogWatch watch;
    Report report;
    request(report);
    location->deliver(fix(1, 1, 80));
    location->deliver(fix(2, 2, 60));
    loop->runUntilIdle();
    EXPECT_EQ(report.calls, 0);
    location->deliver(fix(41.881832, -87.623177, 20));
    loop->runUntilIdle();
    ASSERT_EQ(report.calls, 1);
    EXPECT_EQ(watch.count("(good location received)"), 1);
    auto* data = report.data();
    EXPECT_EQ(data->geoSource, "GPS");
    EXPECT_EQ(data->latitude, "41.881832");
    EXPECT_EQ(data->longitude, "-87.623177");
    EXPECT_EQ(data->accuracy, "20.000000");
    EXPECT_EQ(data->elevation, "12.500000");
    EXPECT_EQ(data->wifiSsid, "HomeNetwork");
    EXPECT_EQ(data->wifiBssid, "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(location->updatingCount(), 0u);
    EXPECT_EQ(report.record->core()->appSubscriberId, "sub-A");
}

TEST_F(KZQLocationDataCollectorTest, ARequestMadeWhileOneWaitsIsAnsweredToo) {
    Report first;
    Report second;
    request(first);
    request(second);
    location->deliver(fix(41.881832, -87.623177, 10));
    loop->runUntilIdle();
    ASSERT_EQ(first.calls, 1);
    ASSERT_EQ(second.calls, 1);
    EXPECT_EQ(second.data()->latitude, "41.881832");
    EXPECT_NE(first.record, second.record);
    EXPECT_NE(first.record->data(), second.record->data());
}

TEST_F(KZQLocationDataCollectorTest, AStaleTimeOutNeverCutsANewerReportShort) {
    Report first;
    request(first);                                  // times out at 30 s
    loop->advance(10);
    location->deliver(fix(1, 1, 10));                // ...but ends at 10 s
    loop->runUntilIdle();
    ASSERT_EQ(first.calls, 1);
    location->setLastLocation(std::nullopt);         // no cached answer for the next one
    loop->advance(10);
    Report second;
    request(second);                                 // at 20 s, its own time-out at 50 s
    loop->advance(15);                               // 35 s: the first time-out has passed
    EXPECT_EQ(second.calls, 0);
    location->deliver(fix(2, 2, 70));
    loop->advance(15);                               // 50 s
    ASSERT_EQ(second.calls, 1);
    EXPECT_EQ(second.data()->latitude, "2.000000") << "a time-out carries the last fix received";
}

TEST_F(KZQLocationDataCollectorTest, NoPositionIsSentOncePermissionIsTakenBack) {
    Report waiting;
    request(waiting);
    location->deliver(fix(41.881832, -87.623177, 80));
    loop->runUntilIdle();
    location->setAuthorizationStatus(AuthorizationStatus::denied);
    loop->advance(KZQLocationDataCollector::kTimeoutSeconds);
    ASSERT_EQ(waiting.calls, 1);
    EXPECT_FALSE(waiting.data()->latitude);

    // A fix that arrives after its report never rides along with a later one.
    location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    Report ended;
    request(ended);
    location->deliver(fix(3, 3, 10));
    loop->runUntilIdle();
    ASSERT_EQ(ended.calls, 1);
    location->deliver(fix(4, 4, 200));
    loop->runUntilIdle();
    location->setAuthorizationStatus(AuthorizationStatus::denied);
    Report later;
    request(later);
    ASSERT_EQ(later.calls, 1);
    EXPECT_FALSE(later.data()->latitude);
}

TEST(KZQLocationDataCollectorZone, TheUtcOffsetIsTheDevicesZoneNow) {
    auto loop = platform::TestRunLoop::install(1'550'000'000, "America/New_York");
    auto provider = std::make_shared<platform::FakeLocationProvider>();
    platform::LocationProvider::setShared(provider);
    auto collector = KZQDataCollector::dataCollectorForDataType(KZQDataType::locationData);
    std::shared_ptr<KZQRecord> record;
    collector->collectWithCompletion("sub-A", [&](std::shared_ptr<KZQRecord> r) { record = std::move(r); });
    loop->runUntilIdle();
    ASSERT_TRUE(record);
    EXPECT_EQ(static_cast<KZQLocationData*>(record->data().get())->lastCaptureUtcOffset, "-18000");
    platform::LocationProvider::setShared(nullptr);
}

TEST_F(KZQLocationDataCollectorTest, TypesWithoutACollectorCompleteWithNoData) {
    for (unsigned raw : {0u, 7u}) {
        LogWatch watch;
        auto plain = KZQDataCollector::dataCollectorForDataType(static_cast<KZQDataType>(raw));
        std::shared_ptr<KZQRecord> record;
        plain->collectWithCompletion("sub-A", [&](std::shared_ptr<KZQRecord> r) { record = std::move(r); });
        loop->runUntilIdle();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->data(), nullptr);
        EXPECT_EQ(watch.count("No KZQDataCollector for data type unknown (" + std::to_string(raw) + ")",
                              KZQLLogLevelWarn),
                  1);
        EXPECT_EQ(watch.count("is supposed to be overriden", KZQLLogLevelWarn), 1);
    }
}

// A collector's queue is named for the collector's own class and object, so
// a hang or a crash on it says whose queue it was.
template <typename Collector>
struct QueueOf : Collector {
    std::string label() const { return Collector::backgroundQueue()->label(); }
};

TEST(KZQDataCollectorQueue, IsNamedForItsClassAndObject) {
    const auto check = [](const auto& collector, const std::string& className) {
        char address[32];
        std::snprintf(address, sizeof address, "%p", static_cast<const void*>(static_cast<const KZQDataCollector*>(&collector)));
        EXPECT_EQ(collector.label(), className + "-BackgroundQueue-" + address);
    };
    check(QueueOf<KZQDataCollector>(), "KZQDataCollector");
    check(QueueOf<KZQLocationDataCollector>(), "KZQLocationDataCollector");
    check(QueueOf<KZQDeviceAndUserDataCollector>(), "KZQDeviceAndUserDataCollector");
    check(QueueOf<KZQUserActivitiesDataCollector>(), "KZQUserActivitiesDataCollector");
}

} // namespace kzq_location_data_collector_tests
} // namespace kzqtest
