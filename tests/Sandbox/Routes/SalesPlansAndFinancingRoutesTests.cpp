#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace sales_plans_and_financing_routes_tests {

using nlohmann::json;

constexpr const char* kOrders = "/api/digital/inappupgrade/orders/";
constexpr const char* kCarts = "/api/digital/inappupgrade/carts/";

std::string plansOf(const std::string& account, const std::string& flow, const std::string& contract,
                    const std::string& item = "ITEM-TP13-128-MID") {
    return "/api/digital/lookup/accounts/" + account + "/plans/mandatoryservices?flow=" + flow +
           "&contractId=" + contract + "&offerGroupCode=&itemId=" + item;
}

std::string salesCodeOf(const json& answer) { return answer["error"]["errors"][0]["code"].get<std::string>(); }

// Account 100000001 over the shipped fixtures, with an empty cart.
class SalesPlansAndFinancingRoutes : public AccountRoutesFixture {};

TEST_F(SalesPlansAndFinancingRoutes, PlansFollowTheItemAndContract) {
    auto financed = answer("GET", plansOf("100000001", "GROSS_ADD", "ITEM-TP13-128-MID-FIN24"), 200);
    ASSERT_EQ(financed["plans"].size(), 3u);
    const auto& line = financed["plans"][0]["planDetails"]["linesDetail"][0];
    EXPECT_EQ(line["planSOCSKU"], "UNLPLUS");
    EXPECT_EQ(line["planMACList"][0]["macStatus"], "NEW_MAC");
    EXPECT_EQ(financed["plans"][0]["planWithAddOns"][0]["planWIthSoc"], "UNLPLUS-CPXPLUS");
    auto full = answer("GET", plansOf("100000001", "UPGRADE", "ITEM-TP13-128-MID-FULL"), 200);
    EXPECT_FALSE(full["plans"][0]["planDetails"]["linesDetail"][0].contains("planMACList"));

    EXPECT_EQ(errorCodeOf(answer("GET", plansOf("100000002", "UPGRADE", "ITEM-TP13-128-MID-FULL"), 403)),
              "403_FORBIDDEN");
    EXPECT_EQ(salesCodeOf(answer("GET", plansOf("100000001", "upgrade", "ITEM-TP13-128-MID-FULL"), 400)),
              "INVALID_FLOW");
    EXPECT_EQ(salesCodeOf(answer("GET", plansOf("100000001", "UPGRADE", "X", "NO-ITEM"), 404)), "ITEM_NOT_FOUND");
    EXPECT_EQ(salesCodeOf(answer("GET", plansOf("100000001", "UPGRADE", "ITEM-TP13-256-MID-FIN24"), 400)),
              "INVALID_CONTRACT");
}

TEST_F(SalesPlansAndFinancingRoutes, FinancingNeedsTheCallersCartWithSomethingInIt) {
    const std::string own = "C-100000001-1";
    EXPECT_EQ(salesCodeOf(answer("GET", kOrders + own + "/hc-offers-options", 404)), "NO_FINANCING_OFFERS");
    EXPECT_EQ(answer("GET", kOrders + own + "/hc-offers", 200), json({{"hcOfferUserSelection", json::object()}}));
    EXPECT_EQ(salesCodeOf(answer("POST", kOrders + own + "/hc-offers", 400, R"({"hcOfferUserSelection":{}})")),
              "INVALID_REQUEST");
    EXPECT_EQ(salesCodeOf(answer("POST", kOrders + own + "/hc-offers", 404,
                                 R"({"hcOfferUserSelection":{"hcOfferId":"HC-STANDARD"}})")),
              "NO_FINANCING_OFFERS");
    EXPECT_EQ(salesCodeOf(answer("GET", kCarts + own + "/hc-offer-cart-details?hcOfferID=HC-STANDARD", 404)),
              "NO_FINANCING_OFFERS");

    EXPECT_EQ(errorCodeOf(answer("GET", std::string(kOrders) + "C-100000002-1/hc-offers-options", 403)),
              "403_FORBIDDEN");
    EXPECT_EQ(errorCodeOf(answer("POST", std::string(kOrders) + "C-100000002-1/hc-offers", 403,
                                 R"({"hcOfferUserSelection":{"hcOfferId":"HC-STANDARD"}})")),
              "403_FORBIDDEN");
}

} // namespace sales_plans_and_financing_routes_tests
} // namespace sandboxtest
