#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace sales_eligibility_routes_tests {

using nlohmann::json;

constexpr const char* kLookup = "/api/digital/lookup/accounts/";

// Account 100000001 over the shipped fixtures and its current cart.
class SalesEligibilityRoutes : public AccountRoutesFixture {
protected:
    static std::string lookup(const std::string& rest) { return std::string(kLookup) + rest; }

    static json package(const std::string& type) {
        json sub = {{"device",
                     {{"itemID", "ITEM-TP13-128-MID"},
                      {"contractInfo", {{"contractId", "ITEM-TP13-128-MID-FULL"}}},
                      {"offerGroupInfo", json::object()}}}};
        if (type == "UPG") {
            sub["currentSubscriberInfo"] = {{"ptn", "5555550100"}};
        } else {
            sub["plan"] = {{"planSOCSKU", "PLAN-1"}};
            sub["portInIntent"] = true;
        }
        return {{"packages", json::array({{{"packageType", type}, {"packageSource", "XQN"},
                                           {"subpackages", json::array({sub})}}})}};
    }
    json lineOf(const json& answer, const std::string& id) {
        for (const auto& line : answer["subscriberUpgradeInfo"]) {
            if (line["subscriptionInfo"]["subscriberId"] == id) return line;
        }
        ADD_FAILURE() << id;
        return json::object();
    }
};

TEST_F(SalesEligibilityRoutes, UpgradeEligibilityFollowsTheCart) {
    auto before = answer("GET", lookup("100000001/upgrade-eligibility-info"), 200);
    EXPECT_EQ(before["ban"], "100000001");
    auto first = lineOf(before, "SUB-100000001-01");
    EXPECT_EQ(first["subscriptionInfo"]["deviceType"], "Smart Phones");
    EXPECT_EQ(first["upgradeEligiblityInfo"]["upgradeEligibilityDetails"]["upgradeEligiblityStatus"], "UPGRADE_ELIGIBLE");
    EXPECT_FALSE(first["upgradeEligiblityInfo"].contains("eligibilityDeterminationFailureCode"));
    EXPECT_EQ(lineOf(before, "SUB-100000001-02")["subscriptionInfo"]["deviceType"], "Tablets");
    EXPECT_EQ(lineOf(before, "SUB-100000001-03")["upgradeEligiblityInfo"]["eligibilityDeterminationFailureCode"],
              "PENDING_UPGRADE_TRANSACTION");

    answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=SUB-100000001-01", 200,
           package("UPG").dump());
    auto after = answer("GET", lookup("100000001/upgrade-eligibility-info"), 200);
    EXPECT_EQ(lineOf(after, "SUB-100000001-01")["upgradeEligiblityInfo"]["eligibilityDeterminationFailureCode"],
              "SUBSCRIBER_IN_CART");
    EXPECT_FALSE(lineOf(after, "SUB-100000001-02")["upgradeEligiblityInfo"].contains(
        "eligibilityDeterminationFailureCode"));

    EXPECT_EQ(errorCodeOf(answer("GET", lookup("100000002/upgrade-eligibility-info"), 403)), "403_FORBIDDEN");
}

TEST_F(SalesEligibilityRoutes, ContractTerminationIsAnsweredInVersionTwoOnly) {
    const auto path = lookup("100000001/subscriptions/SUB-100000001-01/contract-termination-info");
    const auto refused = answer("GET", path, 400);
    EXPECT_EQ(refused["code"], "UNSUPPORTED_VERSION");
    auto info = answer("GET", path, 200, "", {{"version", "v2"}});
    const auto& line = info["contractSubscriptionTerminationInfo"][0];
    EXPECT_EQ(line["subscriptionInfo"]["itemId"], "ITEM-100000001-01");
    EXPECT_EQ(line["contractTerminationInfo"]["contractTerminationStatus"], "MANDATORY_TO_TERMINATE");
    EXPECT_EQ(line["contractTerminationInfo"]["contractTerminationOptions"].size(), 3u);

    auto plain = answer("GET", lookup("100000001/subscriptions/SUB-100000001-04/contract-termination-info"), 200, "",
                        {{"version", "v2"}});
    EXPECT_EQ(plain["contractSubscriptionTerminationInfo"][0]["contractTerminationInfo"]["contractTerminationStatus"],
              "NO_NEED_TO_TERMINATE");
    auto unknown = answer("GET", lookup("100000001/subscriptions/SUB-9/contract-termination-info"), 404, "",
                          {{"version", "v2"}});
    EXPECT_EQ(unknown["error"]["errors"][0]["code"], "SUBSCRIBER_NOT_FOUND");
}

TEST_F(SalesEligibilityRoutes, AddLineAndTradeInAnswers) {
    auto addLine = answer("GET", lookup("100000001/addline-eligibility-info"), 200);
    EXPECT_EQ(addLine["addLineEligibility"]["accountId"], "100000001");
    EXPECT_EQ(addLine["addLineEligibility"]["isEligible"], true);

    const auto tradeIn = [&](const std::string& query) {
        return answer("GET", lookup("100000001/device/tradein-eligibility-info?") + query, 200);
    };
    auto plain = tradeIn("promoCode=TRADE100&tradeInESN=35000000000001&tradeInProductId=PRODUCT-TP12-64");
    EXPECT_EQ(plain["eligibility"], true);
    EXPECT_FALSE(plain.contains("alternateProductId"));
    EXPECT_EQ(tradeIn("promoCode=TRADE100&tradeInESN=35000000000001&tradeInProductId=PRODUCT-TP11-64")
                  ["alternateProductId"],
              "PRODUCT-TP11-64-R");
    auto locked = tradeIn("promoCode=TRADE100&tradeInESN=35000000009999&tradeInProductId=PRODUCT-TP12-64");
    EXPECT_EQ(locked["eligibility"], false);
    EXPECT_EQ(locked["appleLocked"], true);
    EXPECT_EQ(tradeIn("promoCode=&tradeInESN=&tradeInProductId=")["eligibility"], false);
    answer("GET", lookup("100000001/device/tradein-eligibility-info?promoCode=TRADE100"), 400);
}

} // namespace sales_eligibility_routes_tests
} // namespace sandboxtest
