#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include "KZQLocationSDK/Collection/KZQCoreCollector.hpp"
#include "KZQLocationSDK/Collection/KZQDeviceAndUserDataCollector.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQCoreData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQDeviceAndUserData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "Platform/UI/Screen.hpp"

namespace kzqtest {
namespace kzq_device_and_core_collector_tests {

using namespace kzq;

class KZQDeviceAndCoreCollectorTest : public KZQTest {
protected:
    void TearDown() override {
        platform::Screen::main()->setBounds({0, 0, 375, 812});
        platform::Screen::main()->setScale(3.0);
        KZQTest::TearDown();
    }

    static platform::DeviceInfo device() {
        platform::DeviceInfo info;
        info.hardwareMachine = "iPhone10,3";
        info.systemVersion = "12.1";
        info.localeIdentifier = "fr_CA";
        info.keyboardLanguage = "fr-CA";
        info.carrierName = "Veltro";
        info.mobileCountryCode = "310";
        info.mobileNetworkCode = "260";
        info.radioAccessTechnology = "CTRadioAccessTechnologyLTE";
        info.advertisingIdentifier = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
        info.advertisingTrackingEnabled = true;
        return info;
    }
};

TEST_F(KZQDeviceAndCoreCollectorTest, DevicePartDescribesDeviceScreenZoneAndLanguages) {
    platform::DeviceInfo::setCurrent(device());
    auto collector = KZQDataCollector::dataCollectorForDataType(KZQDataType::deviceAndUser);
    std::shared_ptr<KZQRecord> record;
    collector->collectWithCompletion("sub-A", [&](std::shared_ptr<KZQRecord> r) { record = std::move(r); });
    loop->runUntilIdle();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->dictForSending()["deviceAndUser"],
              nlohmann::json({{"homeMCC", "310"},
                              {"homeMNC", "260"},
                              {"deviceBrand", "Apple"},
                              {"deviceManufacturer", "Apple"},
                              {"deviceModel", "iPhone10,3"},
                              {"operatingSystem", "iOS"},
                              {"osVersion", "12.1"},
                              {"screenResolution", "1125x2436"},
                              {"pixelDensity", "401"},
                              {"timezone", "+0000"},
                              {"localeLanguage", "fra"},
                              {"keyboardLanguage", "fr-CA"}}));
    EXPECT_EQ(record->core()->dataType, "deviceAndUser");
}

TEST_F(KZQDeviceAndCoreCollectorTest, ZoneOffsetsAndLanguageCodes) {
    const std::pair<int, const char*> zones[] = {{-18000, "-0500"}, {19800, "+0530"}, {0, "+0000"}, {-12600, "-0330"}};
    for (const auto& [seconds, text] : zones) {
        EXPECT_EQ(KZQDeviceAndUserDataCollector::timezoneText(seconds), text) << seconds;
    }
    const std::pair<const char*, std::optional<std::string>> languages[] = {
        {"en_US", "eng"}, {"fr", "fra"}, {"nb_NO", "nob"}, {"de_DE", "deu"}, {"zh_Hans_CN", "zho"},
        {"cs", "ces"},    {"sq", "sqi"}, {"bh", "bih"},    {"eng_US", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [locale, code] : languages) {
        auto info = device();
        info.localeIdentifier = locale;
        platform::DeviceInfo::setCurrent(info);
        EXPECT_EQ(KZQDeviceAndUserDataCollector::currentLocaleLanguageCode(), code) << locale;
    }
    EXPECT_EQ(KZQDeviceAndUserDataCollector::localeISO639_1_to_639_2_mapping().size(), 184u);
}

TEST_F(KZQDeviceAndCoreCollectorTest, PixelDensityFollowsIdiomAndScale) {
    struct Case {
        const char* model;
        double scale;
        const char* density;
    };
    const Case cases[] = {{"iPad", 2.0, "264"}, {"iPad", 1.0, "132"}, {"iPhone", 3.0, "401"},
                          {"iPhone", 2.0, "326"}, {"AppleTV", 3.0, "326"}};
    for (const auto& c : cases) {
        auto info = device();
        info.model = c.model;
        platform::DeviceInfo::setCurrent(info);
        platform::Screen::main()->setScale(c.scale);
        auto collector = KZQDataCollector::dataCollectorForDataType(KZQDataType::deviceAndUser);
        std::shared_ptr<KZQRecord> record;
        collector->collectWithCompletion("sub-A", [&](std::shared_ptr<KZQRecord> r) { record = std::move(r); });
        loop->runUntilIdle();
        ASSERT_TRUE(record);
        EXPECT_EQ(static_cast<KZQDeviceAndUserData*>(record->data().get())->pixelDensity, c.density)
            << c.model << " @" << c.scale;
    }
}

TEST_F(KZQDeviceAndCoreCollectorTest, CoreBearerFollowsWiFiThenTheRadio) {
    struct Case {
        platform::ReachabilityStatus status;
        std::optional<std::string> radio;
        std::optional<std::string> bearer;
    };
    const Case cases[] = {
        {platform::ReachabilityStatus::reachableViaWiFi, "CTRadioAccessTechnologyLTE", "wifi"},
        {platform::ReachabilityStatus::reachableViaWWAN, "CTRadioAccessTechnologyLTE", "lte"},
        {platform::ReachabilityStatus::notReachable, "CTRadioAccessTechnologyEdge", "edge"},
        {platform::ReachabilityStatus::reachableViaWWAN, "CTRadioAccessTechnologyNR", std::nullopt},
        {platform::ReachabilityStatus::reachableViaWWAN, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto info = device();
        info.radioAccessTechnology = c.radio;
        platform::DeviceInfo::setCurrent(info);
        reachability->setStatus(c.status);
        auto core = KZQCoreCollector().collectForDataType(KZQDataType::locationData, "sub-A");
        EXPECT_EQ(core->bearer, c.bearer) << c.radio.value_or("none");
    }
}

TEST_F(KZQDeviceAndCoreCollectorTest, TheAdvertisingIdTravelsOnlyWhereTrackingIsAllowed) {
    auto info = device();
    platform::DeviceInfo::setCurrent(info);
    auto allowed = KZQCoreCollector().collectForDataType(KZQDataType::locationData, "sub-A");
    EXPECT_EQ(allowed->adsLimited, "0");
    EXPECT_EQ(allowed->advertisingId, "6D92078A-8246-4BA4-AE5B-76104861E7DC");
    EXPECT_EQ(allowed->appName, "MyVeltro");
    EXPECT_EQ(allowed->producerVersion, "1.0 (1)");
    EXPECT_EQ(allowed->carrierName, "Veltro");
    EXPECT_EQ(allowed->countryCode, "310");
    EXPECT_EQ(allowed->networkCode, "260");
    EXPECT_EQ(allowed->appSubscriberId, "sub-A");

    info.advertisingTrackingEnabled = false;
    platform::DeviceInfo::setCurrent(info);
    auto limited = KZQCoreCollector().collectForDataType(KZQDataType::locationData, "sub-A");
    EXPECT_EQ(limited->adsLimited, "1");
    EXPECT_EQ(limited->advertisingId, std::nullopt);
}

} // namespace kzq_device_and_core_collector_tests
} // namespace kzqtest
