/*
 * Checks the body that registers a device for notifications. The fixture fixes the device facts,
 * the tests build a DeviceRegistrationEntity from a token, a line number and a device number, and
 * toDictionary() turns the record into JSON. One test compares the whole body and the rules for
 * leaving keys out. The other changes device facts between records and shows that they reach the
 * serialized bytes, and that equal facts give equal bytes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Notification/XRK/Entity/DeviceRegistrationEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace device_registration_entity_tests {

using nlohmann::json;

class DeviceRegistrationEntityTest : public DomainTest {
protected:
    // The base set-up runs first, since changeDevice alters the device it prepares. Each fact
    // compared below is set here, so the result does not depend on the machine.
    void SetUp() override {
        DomainTest::SetUp();
        changeDevice([](platform::DeviceInfo& info) {
            info.model = "iPhone";
            info.deviceName = "Alex's phone";
            info.systemName = "iOS";
            info.systemVersion = "17.4";
            info.identifierForVendor = "6F1C2B0A-1111-4A5B-9C3D-000000000001";
            info.infoDictionary["CFBundleShortVersionString"] = "5.2.1";
            info.infoDictionary["CFBundleDisplayName"] = "MyVeltro";
            info.preferredLanguages = {"en-US"};
        });
    }
};

TEST_F(DeviceRegistrationEntityTest, TheBodyCarriesTokenLineDeviceAndApplication) {
    const json body = DeviceRegistrationEntity("A1B2C3", "5555550100", "990000005550100").toDictionary();
    // The country and network codes are taken from the same utilities as the body, so the
    // comparison checks where they are placed and not their values. "events" is an array with one
    // text, and "udid" is sent as empty text.
    const json expected = {
        {"events", {"UITEMP2"}},
        {"apnsRegistrant", {{"token", "A1B2C3"}}},
        {"preferredLocaleId", "en_us"},
        {"carrierIdentifierGroup",
         {{"mcc", veltro::VeltroCommonUtils::getMcc()},
          {"mnc", veltro::VeltroCommonUtils::getMnc()},
          {"meid", "990000005550100"},
          {"mdn", "5555550100"},
          {"phoneType", "UNKNOWN"}}},
        {"iosIdentifierGroup", {{"identifierForVendor", "6F1C2B0A-1111-4A5B-9C3D-000000000001"}, {"udid", ""}}},
        {"iosProfile", {{"model", "iPhone"}, {"name", "Alex's phone"}, {"systemName", "iOS"}, {"systemVersion", "17.4"}}},
        {"iosAppVersion", {{"versionName", "5.2.1"}, {"buildName", "MyVeltro"}}},
    };
    // Comparing whole values also fails on an additional key, not only on a missing or different
    // one.
    EXPECT_EQ(body, expected);
    EXPECT_EQ(veltro::VeltroCommonUtils::getMcc().size(), 3u);

    // Fields outside the body never go, even when set; an absent token leaves its key out.
    DeviceRegistrationEntity changed("A1B2C3", "5555550100", "990000005550100");
    // The field is set on purpose: an empty one could be missing from the body merely because it
    // had no value.
    changed.deviceMetadataToken = json{{"x", "y"}};
    changed.apnsRegistrant.reset();
    const json trimmed = changed.toDictionary();
    EXPECT_FALSE(trimmed.contains("deviceMetadataToken"));
    EXPECT_FALSE(trimmed.contains("apnsRegistrant"));
    // A record made without arguments has neither a token nor line data, so both groups are
    // missing as a whole and are not written with empty values.
    const json bare = DeviceRegistrationEntity().toDictionary();
    EXPECT_FALSE(bare.contains("apnsRegistrant"));
    EXPECT_FALSE(bare.contains("carrierIdentifierGroup"));
}

TEST_F(DeviceRegistrationEntityTest, DeviceFactsAreReadWhenTheRecordIsMadeAndChangeTheBytes) {
    // Builds a new record at every call, which is what lets a device change show up in the next
    // result.
    auto bytes = [] { return *veltro::toData(DeviceRegistrationEntity("T", "5555550100", "M").toDictionary()); };
    const std::string first = bytes();
    EXPECT_EQ(first, bytes());

    changeDevice([](platform::DeviceInfo& info) {
        info.identifierForVendor.reset();
        info.preferredLanguages = {"es-419"};
    });
    const json spanish = DeviceRegistrationEntity("T", "5555550100", "M").toDictionary();
    // Only the language part of "es-419" is used; the region in the result is "us" all the same.
    EXPECT_EQ(spanish["preferredLocaleId"], "es_us");
    // A missing identifier keeps its key and is sent as empty text, unlike a missing token, whose
    // key is left out.
    EXPECT_EQ(spanish["iosIdentifierGroup"]["identifierForVendor"], "");

    changeDevice([](platform::DeviceInfo& info) {
        info.identifierForVendor = "6F1C2B0A-1111-4A5B-9C3D-000000000001";
        info.preferredLanguages = {};
    });
    EXPECT_EQ(DeviceRegistrationEntity("T", "5555550100", "M").toDictionary()["preferredLocaleId"], "en_us");
    // With the identifier back and the language list empty the bytes equal the first ones, because
    // an empty list gives the same "en_us" as "en-US" did.
    EXPECT_EQ(bytes(), first);
    changeDevice([](platform::DeviceInfo& info) { info.deviceName = "Kitchen phone"; });
    EXPECT_NE(bytes(), first);
}

} // namespace device_registration_entity_tests
} // namespace rizirara::testing
