/*
 * Drives the sandbox's sales lookup routes for account 100000001 and checks what they answer about
 * upgrades, contract termination, added lines and trade-ins. Two tests also change state through
 * the cart and order routes and read the lookup again, which shows that eligibility follows the
 * current cart and orders and not the fixtures alone. Requests go through the inherited answer(),
 * which is given the expected status as its third argument. The order of requests within those two
 * tests matters, as a posted package or a confirmed order changes later answers.
 */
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

    // Builds the body for a package of one device on the item's FULL contract. "UPG" names the
    // existing line by its ptn; a type other than that takes the branch with a plan and a port-in
    // intent. It is static, so lambdas that capture nothing can call it.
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
        // json::array is spelled out because a bare braced list whose elements are all pairs
        // starting with a string would become an object. Both packages and subpackages hold one
        // entry here, which is why callers reach them with [0].
        return {{"packages", json::array({{{"packageType", type}, {"packageSource", "XQN"},
                                           {"subpackages", json::array({sub})}}})}};
    }
    // The parameter hides the inherited answer() inside this method. The first line with a
    // matching id is returned as a copy, so it outlives the answer it was found in.
    json lineOf(const json& answer, const std::string& id) {
        for (const auto& line : answer["subscriberUpgradeInfo"]) {
            if (line["subscriptionInfo"]["subscriberId"] == id) return line;
        }
        // Fails the test without stopping it. The empty object lets callers go on indexing:
        // missing keys then read as null, and their equality checks fail as well.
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

// An upgrade placed leaves its line pending: the shop's lookup, the line's
// own upgrade eligibility and the cart all say so, as they do for a line the
// fixtures hold pending, and the Dashboard's banner no longer offers it an
// upgrade.
TEST_F(SalesEligibilityRoutes, APlacedUpgradeLeavesItsLinePendingEverywhere) {
    const auto upgradeOf = [](const std::string& ptn) {
        auto body = package("UPG");
        body["packages"][0]["subpackages"][0]["currentSubscriberInfo"]["ptn"] = ptn;
        return body.dump();
    };
    const std::string packages = "/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=";
    const std::string gateway = "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-01/upgrade-eligibility";
    const std::string banner =
        "/api/digital/v1/cta/accounts/100000001/subscriptions/SUB-100000001-01/cta?tab=Account&realTimeInd=false";
    // Taken as a baseline before the order: without it, the later false and the empty banner could
    // have been there from the start and would prove nothing.
    EXPECT_EQ(answer("GET", gateway, 200)["eligible"], true);
    EXPECT_EQ(answer("GET", banner, 200)["id"], "cta-account");
    answer("POST", packages + "SUB-100000001-01", 200, upgradeOf("5555550100"));
    answer("POST", "/__sandbox/cart-sections", 200, json{{"accountId", "100000001"}}.dump());
    // The confirm path names the order by the cart's id, so the id is read once the package is in
    // the cart and before the confirm.
    const auto cartId = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200)["cartId"].get<std::string>();
    answer("POST", "/api/digital/inappupgrade/orders/" + cartId + "/confirm", 200);

    const auto now = answer("GET", lookup("100000001/upgrade-eligibility-info"), 200);
    EXPECT_EQ(lineOf(now, "SUB-100000001-01")["upgradeEligiblityInfo"]["eligibilityDeterminationFailureCode"],
              "PENDING_UPGRADE_TRANSACTION");
    EXPECT_FALSE(lineOf(now, "SUB-100000001-04")["upgradeEligiblityInfo"].contains("eligibilityDeterminationFailureCode"));
    EXPECT_EQ(answer("GET", banner, 200), json::object()) << "no upgrade day for a line whose upgrade is on its way";
    const auto own = answer("GET", gateway, 200);
    EXPECT_EQ(own["eligible"], false);
    EXPECT_EQ(own["earlyUpgradeEligible"], false);
    EXPECT_EQ(own["buyoutAmount"], 480.5) << "the rest of the answer stays";
    for (const auto& [line, ptn] : {std::pair{"SUB-100000001-01", "5555550100"}, {"SUB-100000001-03", "5555550102"}}) {
        SCOPED_TRACE(line);
        const auto refused = answer("POST", packages + line, 409, upgradeOf(ptn));
        EXPECT_EQ(refused["error"]["errors"]["errorCode"], "PENDING_UPGRADE_TRANSACTION");
    }
    answer("POST", packages + "SUB-100000001-04", 200, upgradeOf("5555550103"));
}

// Each line the shop offers for an upgrade can leave its device contract as
// its termination info says: none is answered as a device that may not be
// upgraded (reported lost or stolen).
TEST_F(SalesEligibilityRoutes, ALineOfferedForUpgradeIsNeverRefusedByItsContractTermination) {
    const auto offered = answer("GET", lookup("100000001/upgrade-eligibility-info"), 200);
    for (const auto& line : offered["subscriberUpgradeInfo"]) {
        // A failure code means the line is not on offer, so its termination status does not matter
        // here.
        if (line["upgradeEligiblityInfo"].contains("eligibilityDeterminationFailureCode")) continue;
        const std::string id = line["subscriptionInfo"]["subscriberId"];
        SCOPED_TRACE(id);
        const auto info = answer("GET", lookup("100000001/subscriptions/" + id + "/contract-termination-info"), 200, "",
                                 {{"version", "v2"}});
        EXPECT_NE(info["contractSubscriptionTerminationInfo"][0]["contractTerminationInfo"]["contractTerminationStatus"],
                  "NOT_ELIGIBLE_TO_TERMINATE");
    }
}

TEST_F(SalesEligibilityRoutes, ContractTerminationIsAnsweredInVersionTwoOnly) {
    const auto path = lookup("100000001/subscriptions/SUB-100000001-01/contract-termination-info");
    const auto refused = answer("GET", path, 400);
    EXPECT_EQ(refused["code"], "UNSUPPORTED_VERSION");
    auto info = answer("GET", path, 200, "", {{"version", "v2"}});
    // A reference into info, so info must stay alive and unchanged while line is in use.
    const auto& line = info["contractSubscriptionTerminationInfo"][0];
    EXPECT_EQ(line["subscriptionInfo"]["itemId"], "ITEM-100000001-01");
    EXPECT_EQ(line["contractTerminationInfo"]["contractTerminationStatus"], "MANDATORY_TO_TERMINATE");
    EXPECT_EQ(line["contractTerminationInfo"]["contractTerminationOptions"].size(), 3u);

    auto plain = answer("GET", lookup("100000001/subscriptions/SUB-100000001-04/contract-termination-info"), 200, "",
                        {{"version", "v2"}});
    EXPECT_EQ(plain["contractSubscriptionTerminationInfo"][0]["contractTerminationInfo"]["contractTerminationStatus"],
              "NO_NEED_TO_TERMINATE");
    // The version is passed here too, so that the refusal is about the unknown line and not about
    // the version.
    auto unknown = answer("GET", lookup("100000001/subscriptions/SUB-9/contract-termination-info"), 404, "",
                          {{"version", "v2"}});
    EXPECT_EQ(unknown["error"]["errors"][0]["code"], "SUBSCRIBER_NOT_FOUND");
}

TEST_F(SalesEligibilityRoutes, AddLineAndTradeInAnswers) {
    auto addLine = answer("GET", lookup("100000001/addline-eligibility-info"), 200);
    EXPECT_EQ(addLine["addLineEligibility"]["accountId"], "100000001");
    EXPECT_EQ(addLine["addLineEligibility"]["isEligible"], true);

    // A trade-in that is turned down still comes as a 200 with eligibility false, so the expected
    // status can be fixed here.
    const auto tradeIn = [&](const std::string& query) {
        return answer("GET", lookup("100000001/device/tradein-eligibility-info?") + query, 200);
    };
    auto plain = tradeIn("promoCode=TRADE100&tradeInESN=35000000000001&tradeInProductId=PRODUCT-TP12-64");
    EXPECT_EQ(plain["eligibility"], true);
    EXPECT_FALSE(plain.contains("alternateProductId"));
    // The product is the one difference from the query before: PRODUCT-TP11-64 is answered with an
    // alternate product, PRODUCT-TP12-64 with none.
    EXPECT_EQ(tradeIn("promoCode=TRADE100&tradeInESN=35000000000001&tradeInProductId=PRODUCT-TP11-64")
                  ["alternateProductId"],
              "PRODUCT-TP11-64-R");
    auto locked = tradeIn("promoCode=TRADE100&tradeInESN=35000000009999&tradeInProductId=PRODUCT-TP12-64");
    EXPECT_EQ(locked["eligibility"], false);
    EXPECT_EQ(locked["appleLocked"], true);
    // Keys that are present but empty give an ordinary answer of not eligible. The next request
    // leaves two of the three keys out, and that is a 400.
    EXPECT_EQ(tradeIn("promoCode=&tradeInESN=&tradeInProductId=")["eligibility"], false);
    answer("GET", lookup("100000001/device/tradein-eligibility-info?promoCode=TRADE100"), 400);
}

} // namespace sales_eligibility_routes_tests
} // namespace sandboxtest
