#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQCoreData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQDeviceAndUserData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQUserActivitiesData.hpp"

namespace kzqtest {
namespace kzq_model_objects_tests {

using namespace kzq;
using nlohmann::json;

class KZQModelObjectsTest : public KZQTest {};

TEST_F(KZQModelObjectsTest, LocationRecordSerialisesCoreAndDataWithSecondsTruncated) {
    auto record = KZQRecord::make();
    auto core = std::make_shared<KZQCoreData>();
    core->timestamp = platform::TimePoint(std::chrono::milliseconds(1900));
    core->dataType = "locationData";
    core->appSubscriberId = "sub-A";
    record->setCore(core);
    auto data = std::make_shared<KZQLocationData>();
    data->geoSource = "GPS";
    data->latitude = "41.881832";
    data->lastCaptureTimestamp = platform::TimePoint(std::chrono::milliseconds(1900));
    data->lastCaptureUtcOffset = "-18000";
    record->setData(data);

    EXPECT_EQ(record->dictForSending(),
              json({{"coreData", {{"timestamp", "1"}, {"dataType", "locationData"}, {"appSubscriberId", "sub-A"}}},
                    {"locationData",
                     {{"geoSource", "GPS"},
                      {"latitude", "41.881832"},
                      {"lastCaptureTimestamp", "1"},
                      {"lastCaptureUtcOffset", "-18000"}}}}));
    EXPECT_EQ(core->record.lock(), record);
    EXPECT_EQ(data->record.lock(), record);
}

TEST_F(KZQModelObjectsTest, PropertiesWithoutValueLeaveTheirKeysOut) {
    KZQLocationData noPosition;
    noPosition.lastCaptureUtcOffset = "3600";
    EXPECT_EQ(noPosition.dictForSending(), json({{"lastCaptureUtcOffset", "3600"}}));

    KZQCoreData core;  // no subscriber id, as read back before sending
    EXPECT_EQ(core.dictForSending(), json::object());

    KZQUserActivitiesData activities;
    activities.batteryPercent = "80";
    activities.callOut = "1";
    EXPECT_EQ(activities.dictForSending(), json({{"batteryPercent", "80"}, {"callOut", "1"}}));
}

TEST_F(KZQModelObjectsTest, UnfilledRecordIsEmptyCoreAndUnknownPartWithTwoWarnings) {
    LogWatch watch;
    auto record = KZQRecord::make();
    EXPECT_EQ(record->dictForSending(), json({{"coreData", json::object()}, {"unknown", json::object()}}));
    EXPECT_EQ(watch.count("dataType not implemented for KZQData class", KZQLLogLevelWarn), 1);
    EXPECT_EQ(watch.count("dictForSending not implemented for KZQData class", KZQLLogLevelWarn), 1);
}

TEST_F(KZQModelObjectsTest, EqualityFollowsClassAndSerialisedForm) {
    KZQLocationData a;
    a.latitude = "1.000000";
    KZQLocationData b;
    b.latitude = "1.000000";
    KZQLocationData c;
    c.latitude = "2.000000";
    KZQDeviceAndUserData other;
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_FALSE(a.isEqual(c));
    KZQLocationData empty;
    EXPECT_FALSE(empty.isEqual(other));
    EXPECT_FALSE(other.isEqual(empty));
}

TEST_F(KZQModelObjectsTest, AnObjectHoldingTextThatIsNotUtf8StillHashes) {
    KZQCoreData a;
    a.carrierName = std::string("Carrier\xff\xfe");
    KZQCoreData b = a;
    std::size_t hashA = 0;
    std::size_t hashB = 1;
    EXPECT_NO_THROW({
        hashA = a.hash();
        hashB = b.hash();
    });
    EXPECT_EQ(hashA, hashB);
    EXPECT_TRUE(a.isEqual(b));
}

TEST_F(KZQModelObjectsTest, LocationLogTextHidesPositionAndNetworkNames) {
    KZQLocationData data;
    data.geoSource = "GPS";
    data.latitude = "41.881832";
    data.longitude = "-87.623177";
    data.accuracy = "5.000000";
    data.elevation = "181.000000";
    data.lastCaptureUtcOffset = "-18000";
    data.wifiSsid = "HomeNetwork";
    data.wifiBssid = "aa:bb:cc:dd:ee:ff";
    const auto text = data.stringForLogs();
    for (const char* secret : {"41.88", "87.62", "181.0", "HomeNetwork", "aa:bb"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(text.find("\n\tlatitude: <redacted>"), std::string::npos);
    EXPECT_NE(text.find("\n\taccuracy: 5.000000"), std::string::npos);
    EXPECT_NE(text.find("\n\tlastCaptureUtcOffset: -18000 (-5 hours)"), std::string::npos);
    EXPECT_NE(text.find("\n\tlastCaptureTimestamp: (null)"), std::string::npos);
}

TEST_F(KZQModelObjectsTest, DeviceAndActivityLogTextsListEveryProperty) {
    KZQDeviceAndUserData device;
    device.deviceModel = "iPhone10,3";
    auto deviceText = device.stringForLogs();
    EXPECT_EQ(deviceText.rfind("Device'n'User Data:", 0), 0u);
    EXPECT_NE(deviceText.find("\n\tdeviceModel: iPhone10,3"), std::string::npos);
    EXPECT_NE(deviceText.find("\n\tkeyboardLanguage: (null)"), std::string::npos);

    KZQUserActivitiesData activities;
    auto activityText = activities.stringForLogs();
    EXPECT_EQ(activityText.rfind("User Activities Data:", 0), 0u);
    EXPECT_NE(activityText.find("\n\tnotificationAppName: (null)"), std::string::npos);
}

} // namespace kzq_model_objects_tests
} // namespace kzqtest
