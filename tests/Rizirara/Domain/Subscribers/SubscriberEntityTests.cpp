/*
 * Checks how one subscriber line and a list of lines are decoded, and what a decoded line answers
 * about its device, system and caller ID. The cases start from minimalLine(), alter one key and go
 * through decode(), which gives null for a rejected line. Optional values fall into two groups:
 * some quietly become a default when unusable, while others reject the line. The device-in-hand
 * test also depends on account data held by the shared session repository, and the list test on
 * the captured debug log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace subscriber_entity_tests {

using nlohmann::json;
using Status = SubscriberEntity::SubscriberStatus;
using OSType = SubscriberEntity::OSType;

// Holds just the required keys, so a test that adds or breaks one key knows that key caused the
// outcome.
json minimalLine() {
    return {{"id", "S1"}, {"ptn", "5555550100"}, {"nickName", "Phone"}, {"itemId", "I1"}};
}

std::shared_ptr<SubscriberEntity> decode(const json& line) {
    return veltro::BaseEntity::parse<SubscriberEntity>(line.dump());
}

// Only the device number varies between callers; the other values are fixed filler for these
// tests.
veltro::AccountData accountDataWithDevice(std::optional<std::string> deviceMDN) {
    return veltro::AccountData("100000001", std::string("S1"), "I", "R", 2, veltro::AccountRoleType::account_owner,
                               veltro::AccountRoleType::account_owner, std::move(deviceMDN), std::nullopt,
                               std::nullopt, std::nullopt);
}

using SubscriberEntityTest = DomainTest;

// With nickName alone, name and nickName both hold "Phone". osType stays absent while getOSType()
// answers iOS, so the stored field is the one that tells whether a system was sent.
TEST_F(SubscriberEntityTest, TheFourRequiredKeysAloneGiveTheDefaults) {
    auto line = decode(minimalLine());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->id, "S1");
    EXPECT_EQ(line->mdn, "5555550100");
    EXPECT_EQ(line->name, "Phone");
    EXPECT_EQ(line->nickName, "Phone");
    EXPECT_EQ(line->itemID, "I1");
    EXPECT_EQ(line->status, Status::active);
    EXPECT_EQ(line->model, "");
    EXPECT_EQ(line->deviceType, CareDeviceType::other);
    EXPECT_EQ(line->callerID, std::nullopt);
    EXPECT_EQ(line->osType, std::nullopt);
    EXPECT_EQ(line->getOSType(), OSType::iOS);
    EXPECT_EQ(line->primary, std::nullopt);
    EXPECT_EQ(line->address, nullptr);
}

TEST_F(SubscriberEntityTest, DeviceKindsByGatewayCode) {
    // Codes match exactly. Lower-case "smrtph", an empty string and null become other instead of
    // rejecting the line. Only smartphones and feature phones count as handsets; a watch with a
    // SIM does not.
    const std::vector<std::tuple<json, CareDeviceType, bool>> rows = {
        {"SMRTPH", CareDeviceType::smartphone, true},   {"FTRPH", CareDeviceType::featurephone, true},
        {"TABLET", CareDeviceType::tablet, false},      {"CDWVOI", CareDeviceType::watch, false},
        {"CDNVOI", CareDeviceType::watchWithSIM, false}, {"MBB", CareDeviceType::mobileBroadBand, false},
        {"NODTVC", CareDeviceType::kestrane, false},    {"ROUTER", CareDeviceType::router, false},
        {"smrtph", CareDeviceType::other, false},       {"", CareDeviceType::other, false},
        {"other", CareDeviceType::other, false},        {nullptr, CareDeviceType::other, false},
    };
    for (const auto& [code, kind, handset] : rows) {
        SCOPED_TRACE(code.dump());
        auto body = minimalLine();
        body["deviceType"] = code;
        auto line = decode(body);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->deviceType, kind);
        EXPECT_EQ(line->isHandset(), handset);
    }
    // Outside a line the code is strict.
    EXPECT_EQ(veltro::fromRawValue<CareDeviceType>(std::string_view("smrtph")), std::nullopt);
    // "other" is a raw text of its own, so it converts here too, unlike an unknown code.
    EXPECT_EQ(veltro::fromRawValue<CareDeviceType>(std::string_view("other")), CareDeviceType::other);
}

TEST_F(SubscriberEntityTest, StatusAndOperatingSystem) {
    // A null status reads as active, just like a missing one. Unknown text is not treated this
    // way; it rejects the line.
    const std::vector<std::pair<json, Status>> statuses = {
        {"ACTIVE", Status::active}, {"SUSPENDED", Status::suspended}, {"CANCELED", Status::canceled},
        {"RESERVED", Status::reserved}, {nullptr, Status::active}};
    for (const auto& [code, status] : statuses) {
        SCOPED_TRACE(code.dump());
        auto body = minimalLine();
        body["status"] = code;
        auto line = decode(body);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->status, status);
    }
    // The system is lenient: wrong case, a number, null or an object all leave it absent, and the
    // line still decodes.
    const std::vector<std::pair<json, std::optional<OSType>>> systems = {
        {"iOS", OSType::iOS}, {"ANDROID", OSType::Android}, {"android", std::nullopt},
        {7, std::nullopt},    {nullptr, std::nullopt},      {json::object(), std::nullopt}};
    for (const auto& [value, os] : systems) {
        SCOPED_TRACE(value.dump());
        auto body = minimalLine();
        body["OSType"] = value;
        auto line = decode(body);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->osType, os);
        // For "android" the field is absent, so the getter reports iOS.
        EXPECT_EQ(line->getOSType(), os.value_or(OSType::iOS));
    }
}

TEST_F(SubscriberEntityTest, UnusableValuesRejectTheLine) {
    // The address cases below copy this complete address and then damage one key, so the damage
    // alone explains the rejection.
    const json fullAddress = {{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"}};
    struct Row {
        const char* name;
        std::function<void(json&)> change;
    };
    // Each change makes the whole line unusable. That covers required keys missing or mistyped,
    // unknown status text, optional fields of the wrong type, and any incomplete address, which is
    // not merely left out.
    const std::vector<Row> rows = {
        {"no nickName", [](json& b) { b.erase("nickName"); }},
        {"no id", [](json& b) { b.erase("id"); }},
        {"no ptn", [](json& b) { b.erase("ptn"); }},
        {"no itemId", [](json& b) { b.erase("itemId"); }},
        {"null nickName", [](json& b) { b["nickName"] = nullptr; }},
        {"numeric id", [](json& b) { b["id"] = 1; }},
        {"unknown status", [](json& b) { b["status"] = "PENDING"; }},
        {"lower-case status", [](json& b) { b["status"] = "active"; }},
        {"primary as text", [](json& b) { b["primary"] = "true"; }},
        {"caller id as number", [](json& b) { b["callerId"] = 5; }},
        {"model as number", [](json& b) { b["modelName"] = 12; }},
        {"device type not text", [](json& b) { b["deviceType"] = 3; }},
        {"address without zip", [&](json& b) { b["address"] = fullAddress; b["address"].erase("zip"); }},
        {"address without address1", [&](json& b) { b["address"] = fullAddress; b["address"].erase("address1"); }},
        {"address with numeric city", [&](json& b) { b["address"] = fullAddress; b["address"]["city"] = 9; }},
        {"address not an object", [](json& b) { b["address"] = "1 Main"; }},
        {"address type not text", [&](json& b) { b["address"] = fullAddress; b["address"]["addressType"] = 1; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new body per row keeps the changes from piling up.
        auto body = minimalLine();
        row.change(body);
        EXPECT_EQ(decode(body), nullptr);
    }
}

TEST_F(SubscriberEntityTest, ALineKeepsItsDecodedAddress) {
    auto body = minimalLine();
    // The numeric addressUpdateType is ignored and left absent, whereas a numeric addressType
    // would reject the line. "P" decodes to postalBox.
    body["address"] = {{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"},
                       {"addressType", "P"},   {"addressUpdateType", 5}};
    auto line = decode(body);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->address, nullptr);
    EXPECT_EQ(line->address->city, "Springfield");
    EXPECT_EQ(line->address->addressType, BillingAddressEntity::AddressType::postalBox);
    EXPECT_EQ(line->address->addressUpdateType, std::nullopt);

    // An explicit null address counts as no address and does not reject the line, unlike a string
    // in its place.
    body["address"] = nullptr;
    line = decode(body);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->address, nullptr);
}

// callerId is written even when absent, as null, so the key is in the dictionary in both cases.
TEST_F(SubscriberEntityTest, DictionaryCarriesCallerIdOrNullAndTheNickname) {
    auto line = decode(minimalLine());
    ASSERT_NE(line, nullptr);
    // The parentheses around the expected value stop the macro from splitting it at the commas
    // inside the braces.
    EXPECT_EQ(line->getDictionary(), (json{{"callerId", nullptr}, {"nickName", "Phone"}}));
    auto body = minimalLine();
    body["callerId"] = "ALEX";
    EXPECT_EQ(decode(body)->getDictionary(), (json{{"callerId", "ALEX"}, {"nickName", "Phone"}}));
}

TEST_F(SubscriberEntityTest, DeviceInHandFollowsTheDeviceSessionOnly) {
    auto body = minimalLine();
    auto inHand = decode(body);
    // Changed after the first decode, so the two lines differ only in their number.
    body["ptn"] = "5555550101";
    auto other = decode(body);
    auto sessions = veltro::SessionRepository::sharedInstance();

    // With no device session set, the answer is absent, which is distinct from false.
    EXPECT_EQ(inHand->isDeviceInHand(), std::nullopt);

    sessions->setMagAccountData(accountDataWithDevice("5555550100"));
    signIn();
    // The login data deliberately names the other line's number. The answers below still follow
    // the number set through setMagAccountData, which shows that login data has no say.
    sessions->setLoginAccountData(accountDataWithDevice("5555550101"));
    EXPECT_EQ(inHand->isDeviceInHand(), true);
    EXPECT_EQ(other->isDeviceInHand(), false);

    // A device session without a number gives false, not absent: the session is known, but no line
    // matches it.
    sessions->setMagAccountData(accountDataWithDevice(std::nullopt));
    EXPECT_EQ(inHand->isDeviceInHand(), false);
    // Exact text: no normalisation of the number.
    sessions->setMagAccountData(accountDataWithDevice("555-555-0100"));
    EXPECT_EQ(inHand->isDeviceInHand(), false);
}

TEST_F(SubscriberEntityTest, ListDecodingIsAllOrNothingAndLogsOnce) {
    // Capture starts before any decoding, so the empty log checked after the good list means
    // something.
    captureDebugLog();
    auto good = minimalLine();
    auto second = minimalLine();
    second["id"] = "S2";
    second["primary"] = true;
    auto list = SubscriberEntity::decodeList(json::array({good, second}).dump());
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1]->id, "S2");
    // The loop is drained before the log is read; otherwise an entry still waiting on it could be
    // missed.
    loop->runUntilIdle();
    EXPECT_TRUE(log.empty());

    // One bad line rejects the list even when a good one precedes it, and a lone object is not
    // accepted as a list of one.
    const std::vector<std::string> bad = {
        json::array({good, json{{"id", "S3"}, {"status", "PENDING"}}}).dump(),
        good.dump(),
        "not json",
        "",
    };
    for (const auto& body : bad) {
        SCOPED_TRACE(body);
        // Cleared per body so that the count of one applies to this decode alone.
        log.clear();
        EXPECT_FALSE(SubscriberEntity::decodeList(body).has_value());
        loop->runUntilIdle();
        EXPECT_EQ(log.size(), 1u) << joinedLog();
    }
    // An empty array is a successful result holding no lines, so callers must tell it apart from
    // the absent result of a failure.
    auto empty = SubscriberEntity::decodeList("[]");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

} // namespace subscriber_entity_tests
} // namespace rizirara::testing
