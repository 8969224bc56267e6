#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/SalesInfo/AddLineEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/TradeInEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {
namespace sales_info_records_tests {

using nlohmann::json;
using Upgrade = UpgradeEligibilityInfoEntity;
using DeviceType = Upgrade::SubscriberUpgradeInfo::SubscriptionInfo::SalesDeviceType;
using FailureCode = Upgrade::SubscriberUpgradeInfo::UpgradeEligiblityInfo::FailureCode;
using Status = Upgrade::SubscriberUpgradeInfo::UpgradeEligiblityInfo::UpgradeEligibilityDetails::EligiblityStatus;
using Termination = ContractTerminationInfoEntity;
using Option = Termination::ContractTerminationOption;
using TerminationStatus = Termination::ContractTerminationInfo::ContractTerminationStatus;

json upgradeLine(const std::string& id, json eligibility = {{"eligibilityDetermined", true}}) {
    return {{"subscriptionInfo",
             {{"subscriberId", id},
              {"ptn", "5555550100"},
              {"subscriberDisplayName", "Alex"},
              {"itemId", "ITEM-1"},
              {"itemModelName", "Testphone 12"},
              {"deviceType", "Smart Phones"}}},
            {"upgradeEligiblityInfo", eligibility}};
}

json upgradeAnswer(json lines) {
    return {{"ban", "100000001"}, {"totalSubscriberCount", 9}, {"subscriberUpgradeInfo", std::move(lines)}};
}

std::shared_ptr<Upgrade> decodeUpgrade(const json& body) { return veltro::BaseEntity::parse<Upgrade>(body.dump()); }

// The service and the screens share one decoded record: no holder may change it.
static_assert(!std::is_assignable_v<decltype((std::declval<Upgrade&>().ban)), std::string>);
static_assert(!std::is_assignable_v<decltype((std::declval<Upgrade&>().subscriberUpgradeInfo)),
                                    std::vector<Upgrade::SubscriberUpgradeInfo>>);
static_assert(!std::is_copy_assignable_v<Upgrade::SubscriberUpgradeInfo>);
static_assert(!std::is_copy_assignable_v<Upgrade::SubscriberUpgradeInfo::UpgradeEligiblityInfo::UpgradeEligibilityDetails>);

TEST(UpgradeEligibilityInfoEntity, DecodesEachLineAndSpotsTheBackEndFailure) {
    const auto record = decodeUpgrade(upgradeAnswer(json::array(
        {upgradeLine("S1", {{"eligibilityDetermined", true},
                            {"upgradeEligibilityDetails",
                             {{"upgradeEligiblityStatus", "EARLY_UPGRADE_ELIGIBLE"}}}}),
         upgradeLine("S2", {{"eligibilityDetermined", false},
                            {"eligibilityDeterminationFailureCode", "SUBSCRIBER_IN_CART"},
                            {"upgradeEligibilityDetails",
                             {{"upgradeEligiblityStatus", "NOT_UPGRADE_ELIGIBLE"}, {"eligibilityDate", "2027-06-30"}}}}),
         upgradeLine("S3", {{"eligibilityDetermined", true},
                            {"eligibilityDeterminationFailureCode", "EAI_ERROR"}})})));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ban, "100000001");
    EXPECT_EQ(record->totalSubscriberCount, 9);
    ASSERT_EQ(record->subscriberUpgradeInfo.size(), 3u);
    const auto& first = record->subscriberUpgradeInfo[0];
    EXPECT_EQ(first.subscriptionInfo.subscriberId, "S1");
    EXPECT_EQ(first.subscriptionInfo.deviceType, DeviceType::smartPhones);
    EXPECT_EQ(first.upgradeEligiblityInfo.upgradeEligibilityDetails->upgradeEligiblityStatus,
              Status::EARLY_UPGRADE_ELIGIBLE);
    EXPECT_FALSE(first.upgradeEligiblityInfo.upgradeEligibilityDetails->eligibilityDate);
    const auto& second = record->subscriberUpgradeInfo[1].upgradeEligiblityInfo;
    EXPECT_FALSE(second.eligibilityDetermined);
    EXPECT_EQ(second.eligibilityDeterminationFailureCode, FailureCode::SUBSCRIBER_IN_CART);
    EXPECT_EQ(second.upgradeEligibilityDetails->eligibilityDate, "2027-06-30");
    EXPECT_TRUE(record->isEAIError());

    auto pending = upgradeAnswer(json::array({upgradeLine("S1"), upgradeLine("S2")}));
    pending["subscriberUpgradeInfo"][1]["upgradeEligiblityInfo"]["eligibilityDeterminationFailureCode"] =
        "PENDING_UPGRADE_TRANSACTION";
    EXPECT_FALSE(decodeUpgrade(pending)->isEAIError());
    EXPECT_FALSE(decodeUpgrade(upgradeAnswer(json::array()))->isEAIError());
}

TEST(UpgradeEligibilityInfoEntity, UnknownDeviceTypesAreOthersButANonTextFails) {
    const std::vector<std::pair<json, DeviceType>> cases = {
        {nullptr, DeviceType::others},
        {"", DeviceType::others},
        {"smart phones", DeviceType::others},
        {"Watches", DeviceType::others},
        {"Featured Phone", DeviceType::featuredPhones},
        {"Connected Device with Voice", DeviceType::wearableWithSIM},
        {"wearable", DeviceType::wearable},
        {"Tablets", DeviceType::tablets},
    };
    for (const auto& [value, expected] : cases) {
        auto line = upgradeLine("S1");
        line["subscriptionInfo"]["deviceType"] = value;
        const auto record = decodeUpgrade(upgradeAnswer(json::array({line})));
        ASSERT_TRUE(record) << value;
        EXPECT_EQ(record->subscriberUpgradeInfo[0].subscriptionInfo.deviceType, expected) << value;
    }
    auto missing = upgradeLine("S1");
    missing["subscriptionInfo"].erase("deviceType");
    EXPECT_EQ(decodeUpgrade(upgradeAnswer(json::array({missing})))->subscriberUpgradeInfo[0].subscriptionInfo.deviceType,
              DeviceType::others);
    auto number = upgradeLine("S1");
    number["subscriptionInfo"]["deviceType"] = 3;
    EXPECT_FALSE(decodeUpgrade(upgradeAnswer(json::array({number}))));
}

TEST(UpgradeEligibilityInfoEntity, BadOptionalPartsDropOutWhileBadRequiredPartsFailTheWhole) {
    // Details and failure codes that cannot be read leave the line without them.
    const std::vector<json> unreadableDetails = {
        {{"upgradeEligiblityStatus", "ELIGIBLE"}, {"eligibilityDate", "2026-01-01"}},
        {{"eligibilityDate", "2026-01-01"}},
        {{"upgradeEligiblityStatus", "UPGRADE_ELIGIBLE"}, {"eligibilityDate", 20260101}},
        {{"upgradeEligibilityStatus", "UPGRADE_ELIGIBLE"}},
    };
    for (const auto& details : unreadableDetails) {
        const auto record = decodeUpgrade(upgradeAnswer(json::array({upgradeLine(
            "S1", {{"eligibilityDetermined", true},
                   {"upgradeEligibilityDetails", details},
                   {"eligibilityDeterminationFailureCode", "NO_SUCH_CODE"}})})));
        ASSERT_TRUE(record) << details;
        EXPECT_FALSE(record->subscriberUpgradeInfo[0].upgradeEligiblityInfo.upgradeEligibilityDetails) << details;
        EXPECT_FALSE(record->subscriberUpgradeInfo[0].upgradeEligiblityInfo.eligibilityDeterminationFailureCode);
    }

    auto respelled = upgradeLine("S1");
    respelled["upgradeEligibilityInfo"] = respelled["upgradeEligiblityInfo"];
    respelled.erase("upgradeEligiblityInfo");
    const std::vector<json> broken = {
        upgradeAnswer(json::array({upgradeLine("S1", {{"eligibilityDetermined", 1}})})),
        upgradeAnswer(json::array({respelled})),
        upgradeAnswer(json::array({upgradeLine("S1"), "S2"})),
        [] { auto a = upgradeAnswer(json::array()); a["totalSubscriberCount"] = "2"; return a; }(),
        [] { auto a = upgradeAnswer(json::array()); a.erase("ban"); return a; }(),
        [] { auto l = upgradeLine("S1"); l["subscriptionInfo"]["ptn"] = nullptr; return upgradeAnswer(json::array({l})); }(),
    };
    for (const auto& body : broken) {
        EXPECT_FALSE(decodeUpgrade(body)) << body;
    }
}

json option(const std::string& kind) { return {{"contractTerminationOption", kind}}; }

json terminationAnswer(json options, const std::string& status = "MANDATORY_TO_TERMINATE") {
    json line = {{"subscriptionInfo", {{"itemId", "ITEM-1"}, {"currentDeviceESN", "ESN-1"}}},
                 {"contractTerminationInfo",
                  {{"contractTerminationStatus", status}, {"contractTerminationOptions", std::move(options)}}}};
    return {{"contractSubscriptionTerminationInfo", json::array({line})}};
}

std::shared_ptr<Termination> decodeTermination(const json& body) {
    return veltro::BaseEntity::parse<Termination>(body.dump());
}

TEST(ContractTerminationInfoEntity, DecodesTheFirstLineWithItsOptionsInOrder) {
    auto full = option("NO_DEVICE_RETURN_FEE");
    full.update({{"contractTerminationTodaysAmount", 25},
                 {"contractTerminationMonthlyAmount", 20.5},
                 {"contractTerminationStampTax", 1.25},
                 {"contractTerminationDurationInMonths", 24},
                 {"contractTerminationEffectiveDate", "2026-03-01"},
                 {"contractTerminationUnbilledAmount", 12.75},
                 {"ppoIBContractCancelled", true}});
    auto body = terminationAnswer(json::array({full, option("LEASE_TURN_IN")}));
    auto second = body["contractSubscriptionTerminationInfo"][0];
    second["subscriptionInfo"]["itemId"] = "ITEM-2";
    body["contractSubscriptionTerminationInfo"].push_back(second);
    body["contractSubscriptionTerminationInfo"][0]["subscriptionInfo"]["openContractESN"] = "ESN-OPEN";

    const auto record = decodeTermination(body);
    ASSERT_TRUE(record);
    const auto& line = record->contractSubscriptionTerminationInfo;
    EXPECT_EQ(line.subscriptionInfo.itemId, "ITEM-1");
    EXPECT_EQ(line.subscriptionInfo.openContractESN, "ESN-OPEN");
    EXPECT_FALSE(line.subscriptionInfo.openContractItemID);
    EXPECT_EQ(line.contractTerminationInfo.contractTerminationStatus, TerminationStatus::mandatoryToTerminate);
    ASSERT_EQ(line.contractTerminationInfo.contractTerminationOptions.size(), 2u);
    const auto& first = line.contractTerminationInfo.contractTerminationOptions[0];
    EXPECT_EQ(first.contractTerminationOption, Option::noReturnDeviceFee);
    EXPECT_EQ(first.contractTerminationTodaysAmount, 25.0);
    EXPECT_EQ(first.contractTerminationMonthlyAmount, 20.5);
    EXPECT_EQ(first.contractTerminationStampTax, 1.25);
    EXPECT_EQ(first.contractTerminationDurationInMonths, 24);
    EXPECT_EQ(first.contractTerminationUnbilledAmount, 12.75);
    EXPECT_TRUE(first.contractCancelledPPOIB);
    EXPECT_EQ(first.contractTerminationEffectiveDate, veltro::toPaymentDateFormat(*veltro::toDate("2026-03-01")));
    const auto& bare = line.contractTerminationInfo.contractTerminationOptions[1];
    EXPECT_EQ(bare.contractTerminationOption, Option::leaseTurnIn);
    EXPECT_FALSE(bare.contractTerminationTodaysAmount);
    EXPECT_FALSE(bare.contractTerminationEffectiveDate);
    EXPECT_FALSE(bare.contractCancelledPPOIB);

    // A date in another pattern is dropped; the option stays.
    auto otherDate = option("LOAN_PAY_OFF");
    otherDate["contractTerminationEffectiveDate"] = "03/01/2026";
    otherDate["ppoIBContractCancelled"] = nullptr;
    const auto dropped = decodeTermination(terminationAnswer(json::array({otherDate})));
    ASSERT_TRUE(dropped);
    EXPECT_FALSE(dropped->contractSubscriptionTerminationInfo.contractTerminationInfo.contractTerminationOptions[0]
                     .contractTerminationEffectiveDate);

    const auto nothingToDo = decodeTermination(terminationAnswer(json::array(), "NO_NEED_TO_TERMINATE"));
    ASSERT_TRUE(nothingToDo);
    EXPECT_TRUE(nothingToDo->contractSubscriptionTerminationInfo.contractTerminationInfo.contractTerminationOptions
                    .empty());
}

TEST(ContractTerminationInfoEntity, AnswersThatDescribeNoWholeLineFail) {
    auto secondWithoutSubscription = terminationAnswer(json::array());
    secondWithoutSubscription["contractSubscriptionTerminationInfo"].push_back(
        {{"contractTerminationInfo", {{"contractTerminationStatus", "NO_NEED_TO_TERMINATE"},
                                      {"contractTerminationOptions", json::array()}}}});
    auto withoutOptions = terminationAnswer(json::array());
    withoutOptions["contractSubscriptionTerminationInfo"][0]["contractTerminationInfo"].erase(
        "contractTerminationOptions");
    auto textAmount = option("LOAN_PAY_OFF");
    textAmount["contractTerminationTodaysAmount"] = "25";
    const std::vector<json> broken = {
        {{"contractSubscriptionTerminationInfo", json::array()}},
        json::object(),
        secondWithoutSubscription,
        withoutOptions,
        terminationAnswer(json::array({option("loan_pay_off")})),
        terminationAnswer(json::array({option("SWAP")})),
        terminationAnswer(json::array(), "MUST_TERMINATE"),
        terminationAnswer(json::array({textAmount})),
    };
    for (const auto& body : broken) {
        EXPECT_FALSE(decodeTermination(body)) << body;
    }
}

TEST(AddLineAndTradeInEligibility, DecodeTheirFlagsStrictly) {
    const auto eligible = veltro::BaseEntity::parse<AddLineEligibilityInfoEntity>(
        R"({"extra":1,"addLineEligibility":{"accountId":"123","isEligible":false,"more":true}})");
    ASSERT_TRUE(eligible);
    EXPECT_EQ(eligible->addLineEligibility.accountId, "123");
    EXPECT_FALSE(eligible->addLineEligibility.isEligible);
    for (const char* body : {R"({"addLineEligibility":{"accountId":"123"}})",
                             R"({"addLineEligibility":{"accountId":"123","isEligible":1}})",
                             R"({"addLineEligibility":{"accountId":123,"isEligible":true}})", R"({})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<AddLineEligibilityInfoEntity>(body)) << body;
    }

    const std::vector<std::pair<std::string, std::optional<std::string>>> tradeIns = {
        {R"({"eligibility":true,"appleLocked":false})", std::nullopt},
        {R"({"eligibility":true,"appleLocked":false,"alternateProductId":null})", std::nullopt},
        {R"({"eligibility":true,"appleLocked":false,"alternateProductId":""})", ""},
        {R"({"eligibility":true,"appleLocked":false,"alternateProductID":"P2"})", std::nullopt},
        {R"({"eligibility":true,"appleLocked":true,"alternateProductId":"P2"})", "P2"},
    };
    for (const auto& [body, alternate] : tradeIns) {
        const auto record = veltro::BaseEntity::parse<TradeInEligibilityInfoEntity>(body);
        ASSERT_TRUE(record) << body;
        EXPECT_TRUE(record->eligibility);
        EXPECT_EQ(record->alternateProductID, alternate) << body;
    }
    for (const char* body : {R"({"eligibility":true})", R"({"eligibility":true,"appleLocked":false,"alternateProductId":5})",
                             R"({"eligibility":"true","appleLocked":false})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<TradeInEligibilityInfoEntity>(body)) << body;
    }
}

} // namespace sales_info_records_tests
} // namespace rizirara
