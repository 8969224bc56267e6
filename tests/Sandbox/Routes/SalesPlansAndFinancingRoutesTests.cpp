/*
 * Checks the plans offered for a device and contract, and the financing offers that go with a
 * cart. Plan answers depend on the flow, the item, the contract and the locale, and a mismatch
 * among them is refused with its own code. The financing tests run once over an empty cart, where
 * there is nothing to offer, and then over a filled one, where the checkout status and the stored
 * choice are read before and after an offer is posted. A cart paid in full shows the other side:
 * the checkout does not ask for an offer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"
#include "tests/Sandbox/Routes/CheckoutRoutesFixture.hpp"

namespace sandboxtest {
namespace sales_plans_and_financing_routes_tests {

using nlohmann::json;

constexpr const char* kOrders = "/api/digital/inappupgrade/orders/";
constexpr const char* kCarts = "/api/digital/inappupgrade/carts/";

// The values go into the query as they are, without escaping, so callers pass plain codes. The
// offer group code is sent empty, and the item defaults to the one that the FIN24 and FULL
// contracts in these tests belong to.
std::string plansOf(const std::string& account, const std::string& flow, const std::string& contract,
                    const std::string& item = "ITEM-TP13-128-MID") {
    return "/api/digital/lookup/accounts/" + account + "/plans/mandatoryservices?flow=" + flow +
           "&contractId=" + contract + "&offerGroupCode=&itemId=" + item;
}

// Reads the first entry of a list of errors. The 403 for a foreign account is read with
// errorCodeOf() instead.
std::string salesCodeOf(const json& answer) { return answer["error"]["errors"][0]["code"].get<std::string>(); }

// Account 100000001 over the shipped fixtures, with an empty cart.
class SalesPlansAndFinancingRoutes : public AccountRoutesFixture {};

TEST_F(SalesPlansAndFinancingRoutes, PlansFollowTheItemAndContract) {
    auto financed = answer("GET", plansOf("100000001", "GROSS_ADD", "ITEM-TP13-128-MID-FIN24"), 200);
    ASSERT_EQ(financed["plans"].size(), 3u);
    // Refers into financed, which therefore has to outlive its use.
    const auto& line = financed["plans"][0]["planDetails"]["linesDetail"][0];
    EXPECT_EQ(line["planSOCSKU"], "UNLPLUS");
    EXPECT_EQ(line["planMACList"][0]["macStatus"], "NEW_MAC");
    EXPECT_EQ(financed["plans"][0]["planWithAddOns"][0]["planWIthSoc"], "UNLPLUS-CPXPLUS");
    auto full = answer("GET", plansOf("100000001", "UPGRADE", "ITEM-TP13-128-MID-FULL"), 200);
    // Bought on the FULL contract, the line has no planMACList at all; the key is absent and not
    // an empty list.
    EXPECT_FALSE(full["plans"][0]["planDetails"]["linesDetail"][0].contains("planMACList"));

    EXPECT_EQ(errorCodeOf(answer("GET", plansOf("100000002", "UPGRADE", "ITEM-TP13-128-MID-FULL"), 403)),
              "403_FORBIDDEN");
    // The flow is matched with its case: "UPGRADE" is accepted above and "upgrade" is not.
    EXPECT_EQ(salesCodeOf(answer("GET", plansOf("100000001", "upgrade", "ITEM-TP13-128-MID-FULL"), 400)),
              "INVALID_FLOW");
    // Neither the item nor the contract "X" is a real one here, and the answer names the item, so
    // the item is looked up before the contract is judged.
    EXPECT_EQ(salesCodeOf(answer("GET", plansOf("100000001", "UPGRADE", "X", "NO-ITEM"), 404)), "ITEM_NOT_FOUND");
    // The contract is for the 256 model while the item stays the 128 default: a contract has to
    // belong to the item asked for.
    EXPECT_EQ(salesCodeOf(answer("GET", plansOf("100000001", "UPGRADE", "ITEM-TP13-256-MID-FIN24"), 400)),
              "INVALID_CONTRACT");
}

// A plan offered with a service is named by both, in the customer's
// language: a Spanish customer read "Unlimited Plus with Carapex Basic".
TEST_F(SalesPlansAndFinancingRoutes, APlanWithAServiceIsNamedInTheCustomersLanguage) {
    struct Case {
        const char* locale;
        // A set, so neither order nor repeats count, but a missing, extra or untranslated name
        // makes the comparison fail.
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"en_US",
         {"Unlimited Plus with Carapex Device Protection", "Unlimited Plus with Carapex Basic",
          "Shared Data 20 GB with Carapex Basic"}},
        {"es_US",
         {"Unlimited Plus con Protección Carapex", "Unlimited Plus con Carapex Básico",
          "Datos compartidos 20 GB con Carapex Básico"}},
    };
    for (const auto& c : cases) {
        const auto plans =
            answer("GET", plansOf("100000001", "GROSS_ADD", "ITEM-TP13-128-MID-FIN24"), 200, "", {{"locale", c.locale}});
        std::set<std::string> names;
        // A missing list is read as an empty one, and an option without a name adds "" to the set.
        // Either way the mismatch shows in the comparison below and nothing throws.
        for (const auto& plan : plans.value("plans", json::array())) {
            for (const auto& option : plan.value("planWithAddOns", json::array())) {
                names.insert(option.value("planWithSocName", ""));
            }
        }
        EXPECT_EQ(names, c.names) << c.locale;
    }
}

// Works on the account's own cart while it is empty. Reading the selection is a 200 with nothing
// in it, but asking for offers, choosing one or pricing the cart with one gives 404
// NO_FINANCING_OFFERS.
TEST_F(SalesPlansAndFinancingRoutes, FinancingNeedsTheCallersCartWithSomethingInIt) {
    const std::string own = "C-100000001-1";
    EXPECT_EQ(salesCodeOf(answer("GET", kOrders + own + "/hc-offers-options", 404)), "NO_FINANCING_OFFERS");
    EXPECT_EQ(answer("GET", kOrders + own + "/hc-offers", 200), json({{"hcOfferUserSelection", json::object()}}));
    // A selection without an offer id is a malformed request and gets 400 even though the cart has
    // no offers; a named offer, sent next, gets the 404.
    EXPECT_EQ(salesCodeOf(answer("POST", kOrders + own + "/hc-offers", 400, R"({"hcOfferUserSelection":{}})")),
              "INVALID_REQUEST");
    EXPECT_EQ(salesCodeOf(answer("POST", kOrders + own + "/hc-offers", 404,
                                 R"({"hcOfferUserSelection":{"hcOfferId":"HC-STANDARD"}})")),
              "NO_FINANCING_OFFERS");
    EXPECT_EQ(salesCodeOf(answer("GET", kCarts + own + "/hc-offer-cart-details?hcOfferID=HC-STANDARD", 404)),
              "NO_FINANCING_OFFERS");

    // The explicit std::string is needed because two character pointers cannot be added; above,
    // own is already a string.
    EXPECT_EQ(errorCodeOf(answer("GET", std::string(kOrders) + "C-100000002-1/hc-offers-options", 403)),
              "403_FORBIDDEN");
    EXPECT_EQ(errorCodeOf(answer("POST", std::string(kOrders) + "C-100000002-1/hc-offers", 403,
                                 R"({"hcOfferUserSelection":{"hcOfferId":"HC-STANDARD"}})")),
              "403_FORBIDDEN");
}

// Account 100000001's cart with a financed upgrade: the checkout asks for an
// offer, the account's earlier choice is stored until one is made on this cart.
class FinancedCartRoutes : public CheckoutRoutesFixture {
protected:
    json status() { return answer("GET", std::string(kOrder) + "status", 200); }
    // Compares each entry with the section's name. A null list has no entries and so gives false,
    // which means a key missing from the status reads as "not there".
    static bool holds(const json& list, const std::string& section) {
        for (const auto& entry : list) {
            if (entry == section) return true;
        }
        return false;
    }
};

TEST_F(FinancedCartRoutes, AFinancedCartAsksForAnOfferAndKeepsTheChoiceMade) {
    fillCart();
    EXPECT_TRUE(holds(status()["incomplete"], "HC_OFFERS_INFO"));
    // The choice shown is the account's earlier one, while the section is still incomplete. A
    // stored selection in the answer is thus no sign that this cart has been settled.
    EXPECT_EQ(answer("GET", kOrders + cartId + "/hc-offers", 200),
              json({{"hcOfferUserSelection", {{"hcOfferId", "HC-DOWN100"}}}}));

    const auto offers = answer("GET", kOrders + cartId + "/hc-offers-options", 200)["hcCartOfferDetails"]["hcCartOffers"];
    const auto details = answer("GET", std::string(kCarts) + "CURRENT", 200)["cartPrice"];
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]["hcOfferId"], "HC-STANDARD");
    // The standard offer must cost exactly what the cart itself shows, both today and in the later
    // months.
    EXPECT_EQ(offers[0]["offerTodaysTotalCharge"], details["todaysTotalCharge"]);
    EXPECT_EQ(offers[0]["offerSubsequentMonthsInvoiceTotalCharge"], details["subsequentMonthsInvoiceTotalCharge"]);
    EXPECT_EQ(offers[1]["hcOfferId"], "HC-DOWN100");
    // The second offer moves money forward: more is charged today than with the standard one, and
    // less on the later invoices.
    EXPECT_GT(offers[1]["offerTodaysTotalCharge"].get<double>(), offers[0]["offerTodaysTotalCharge"].get<double>());
    EXPECT_LT(offers[1]["offerSubsequentMonthsInvoiceTotalCharge"].get<double>(),
              offers[0]["offerSubsequentMonthsInvoiceTotalCharge"].get<double>());

    answer("POST", kOrders + cartId + "/hc-offers", 200, R"({"hcOfferUserSelection":{"hcOfferId":"HC-STANDARD"}})");
    EXPECT_EQ(answer("GET", kOrders + cartId + "/hc-offers", 200),
              json({{"hcOfferUserSelection", {{"hcOfferId", "HC-STANDARD"}}}}));
    EXPECT_TRUE(holds(status()["complete"], "HC_OFFERS_INFO"));
}

TEST_F(FinancedCartRoutes, ACartPaidInFullAsksForNoOffer) {
    // Written by hand and not taken from fillCart(), because the test needs the FULL contract,
    // where nothing is left to finance.
    json outright = {{"packages",
                      {{{"packageType", "UPG"},
                        {"packageSource", "XQN"},
                        {"subpackages",
                         {{{"device", {{"itemID", "ITEM-TP13-128-MID"},
                                       {"contractInfo", {{"contractId", "ITEM-TP13-128-MID-FULL"}}},
                                       {"offerGroupInfo", json::object()}}},
                           {"currentSubscriberInfo", {{"ptn", "5555550100"}}}}}}}}}};
    answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=SUB-100000001-01", 200,
           outright.dump());
    const auto state = status();
    // The section has to be in neither list. Looking at incomplete alone would also pass if it
    // were wrongly counted as done.
    EXPECT_FALSE(holds(state["incomplete"], "HC_OFFERS_INFO")) << state.dump();
    EXPECT_FALSE(holds(state["complete"], "HC_OFFERS_INFO")) << state.dump();
    EXPECT_EQ(answer("GET", std::string(kOrders) + "CURRENT/hc-offers", 200), json({{"hcOfferUserSelection", json::object()}}));
}

} // namespace sales_plans_and_financing_routes_tests
} // namespace sandboxtest
