#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace catalogue_routes_tests {

using nlohmann::json;

std::string lookUp(const std::string& item, const std::string& pricing) {
    return "/api/digital/lookup/accounts/100000001/devices/deviceitems/" + item +
           "?defaultSKUPrice=" + pricing + "&flow=UPGRADE&subscriberId=SUB-100000001-01";
}

std::vector<std::string> ids(const json& list, const char* key) {
    std::vector<std::string> found;
    for (const auto& entry : list) found.push_back(entry[key].get<std::string>());
    return found;
}

// Account 100000001 over the shipped fixtures.
class CatalogueRoutes : public AccountRoutesFixture {};

// A look-up answers the item's device group with the item's product as its
// default, and an item's priced look-up leads with the item itself; the
// group's products and each product's default item keep their places.
TEST_F(CatalogueRoutes, ALookUpNamesTheItemsProductAndAPricedOneLeadsWithTheItem) {
    struct Case {
        std::string item;
        std::string pricing;
        std::string defaultProduct;
        std::vector<std::string> products;
        std::vector<std::string> firstItems;
    };
    const std::vector<Case> cases{
        {"ITEM-TP13-128-SKY", "NO_PRICING", "DEV-TP13-128", {"DEV-TP13-128", "DEV-TP13-256"},
         {"ITEM-TP13-128-MID", "ITEM-TP13-128-SKY"}},
        {"ITEM-TP13-256-MID", "NO_PRICING", "DEV-TP13-256", {"DEV-TP13-128", "DEV-TP13-256"},
         {"ITEM-TP13-128-MID", "ITEM-TP13-128-SKY"}},
        {"ITEM-TP13-256-MID", "ALL_PRICING", "DEV-TP13-256", {"DEV-TP13-256", "DEV-TP13-128"}, {"ITEM-TP13-256-MID"}},
        {"ITEM-TP13-128-SKY", "ALL_PRICING", "DEV-TP13-128", {"DEV-TP13-128", "DEV-TP13-256"},
         {"ITEM-TP13-128-SKY", "ITEM-TP13-128-MID"}},
    };
    for (const auto& c : cases) {
        const auto group = answer("GET", lookUp(c.item, c.pricing), 200)["deviceDetails"][0];
        EXPECT_EQ(group["groupId"], "GROUP-TP13") << c.item;
        EXPECT_EQ(group["defaultProductId"], c.defaultProduct) << c.item << " " << c.pricing;
        EXPECT_EQ(ids(group["products"], "productId"), c.products) << c.item << " " << c.pricing;
        EXPECT_EQ(ids(group["products"][0]["items"], "itemId"), c.firstItems) << c.item << " " << c.pricing;
        for (const auto& product : group["products"]) {
            const auto first = product["productId"] == "DEV-TP13-128" ? "ITEM-TP13-128-MID" : "ITEM-TP13-256-MID";
            EXPECT_EQ(product["defaultItemId"], first) << c.item << " " << c.pricing;
        }
    }
}

// The wall of every device type and the device's own page lead with the same
// pricing of an item (the lowest monthly payment in installments, a purchase
// outright last), so a device keeps the price the wall showed until another
// option is picked; the wall's and the page's amounts of a pricing agree.
TEST_F(CatalogueRoutes, TheWallAndTheDevicesPageLeadWithTheSamePricing) {
    int compared = 0;
    for (const char* type : {"PHONES", "TABLETS", "WEARABLES", "HOTSPOTS"}) {
        const auto wall = answer("GET",
                                 std::string("/api/digital/lookup/accounts/100000001/devices?deviceType=") + type +
                                     "&filter=all&flow=UPGRADE&subscriberId=SUB-100000001-01",
                                 200)["devices"];
        for (const auto& group : wall) {
            for (const auto& product : group["products"]) {
                for (const auto& item : product["items"]) {
                    const std::string id = item["itemId"];
                    const auto page = answer("GET", lookUp(id, "ALL_PRICING"), 200)["deviceDetails"][0];
                    const auto& shown = page["products"][0]["items"][0];
                    ASSERT_EQ(shown["itemId"], id);
                    const auto& onWall = item["contractPricings"];
                    const auto& onPage = shown["contractPricings"];
                    ASSERT_FALSE(onWall.empty()) << id;
                    EXPECT_EQ(onPage, onWall) << id << ": the same pricings in the same order";
                    const auto& first = onPage[0];
                    EXPECT_GT(first["finalMonthlyPayment"].get<double>(), 0) << id << " leads with installments";
                    for (const auto& other : onPage) {
                        const double monthly = other["finalMonthlyPayment"].get<double>();
                        if (monthly > 0) {
                            EXPECT_LE(first["finalMonthlyPayment"].get<double>(), monthly) << id;
                        }
                    }
                    EXPECT_DOUBLE_EQ(onPage.back()["finalMonthlyPayment"].get<double>(), 0) << id << " outright last";
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 0) << "the walls list the sale items";
    // The Testphone 13 128 GB Midnight: $22.23 a month with a trade-in, $0 today.
    const auto lead = answer("GET", lookUp("ITEM-TP13-128-MID", "ALL_PRICING"), 200)["deviceDetails"][0]["products"][0]
                          ["items"][0]["contractPricings"][0];
    EXPECT_EQ(lead["contractInfo"]["contractId"], "ITEM-TP13-128-MID-FIN36");
    EXPECT_DOUBLE_EQ(lead["finalMonthlyPayment"].get<double>(), 22.23);
    EXPECT_DOUBLE_EQ(lead["todaysTotal"].get<double>(), 0.0);
}

// The Family tablet may replace its device at full price only (the shop
// lists it under "Replace at full price"): its upgrade's wall and device page
// offer the tablet bought outright alone, and the cart takes no installments
// for it; Alex's phone, eligible, is offered them and may take them.
TEST_F(CatalogueRoutes, ALineListedAtFullPriceIsOfferedAndSoldNoInstallments) {
    struct Case {
        const char* line;
        const char* ptn;
        bool installments;
    };
    const Case cases[] = {{"SUB-100000001-02", "5555550101", false}, {"SUB-100000001-01", "5555550100", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string query = std::string("flow=UPGRADE&subscriberId=") + c.line;
        const auto wall = answer("GET", "/api/digital/lookup/accounts/100000001/devices?deviceType=TABLETS&filter=all&" +
                                            query, 200)["devices"];
        const auto page = answer("GET", "/api/digital/lookup/accounts/100000001/devices/deviceitems/"
                                        "ITEM-TT12-128-SLV?defaultSKUPrice=ALL_PRICING&" + query,
                                 200)["deviceDetails"];
        for (const auto& [where, list] : {std::pair{"wall", wall}, {"page", page}}) {
            const auto& pricings = list[0]["products"][0]["items"][0]["contractPricings"];
            ASSERT_FALSE(pricings.empty()) << where;
            EXPECT_EQ(pricings.size() > 1, c.installments) << where << ": " << pricings.dump();
            EXPECT_EQ(pricings.back()["contractInfo"]["contractId"], "ITEM-TT12-128-SLV-FULL") << where;
        }
        const json upgrade = onePackage("UPG", "ITEM-TT12-128-SLV", "ITEM-TT12-128-SLV-FIN24",
                                        {{"currentSubscriberInfo", {{"ptn", c.ptn}}}});
        const auto added = answer("POST", std::string("/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=") +
                                              c.line,
                                  c.installments ? 200 : 422, upgrade.dump());
        if (!c.installments) {
            EXPECT_EQ(added["error"]["errors"]["errorCode"], "FULL_PRICE_ONLY");
        }
    }
}

// A contract's one-time deal comes off what is due today where its text
// says, in the catalogue and in the cart alike: the 128 GB paid in full is
// $799.99 less "$50 off when you upgrade" for an upgrade; its cart lists the
// device at $799.99 and the deal under it (the rows a person adds up), and
// charges $749.99 and the tax on that. A new line is offered no upgrade deal
// and pays $799.99; an offer worth nothing ("A clear case on us") is no deal.
TEST_F(CatalogueRoutes, AOneTimeDealComesOffTodayInTheCatalogueAndInTheCartWhereItsTextSays) {
    struct Case {
        std::string flow;
        double today;
        std::vector<std::string> deals;
        double charged;  // today, taxed at 8.875% in the cart's ZIP code, 10001
    };
    for (const auto& c : {Case{"UPGRADE", 749.99, {"$50 off when you upgrade"}, 816.55},
                          Case{"GROSS_ADD", 799.99, {}, 870.99}}) {
        SCOPED_TRACE(c.flow);
        const auto group = answer("GET",
                                  "/api/digital/lookup/accounts/100000001/devices/deviceitems/ITEM-TP13-128-MID"
                                  "?defaultSKUPrice=ALL_PRICING&flow=" +
                                      c.flow + "&subscriberId=SUB-100000001-01&portInIntent=false",
                                  200)["deviceDetails"][0];
        const json* full = nullptr;
        for (const auto& pricing : group["products"][0]["items"][0]["contractPricings"]) {
            if (pricing["contractInfo"]["contractId"] == "ITEM-TP13-128-MID-FULL") full = &pricing;
        }
        ASSERT_NE(full, nullptr);
        EXPECT_DOUBLE_EQ((*full)["baseTodaysTotal"].get<double>(), 799.99);
        EXPECT_DOUBLE_EQ((*full)["todaysTotal"].get<double>(), c.today);
        std::vector<std::string> offered;
        for (const auto& deal : (*full)["nonMACDiscounts"]) {
            if (deal["amount"].get<double>() > 0) offered.push_back(deal["title"]);
            EXPECT_FALSE(deal.contains("flows")) << "the catalogue's own bookkeeping stays in the catalogue";
        }
        EXPECT_EQ(offered, c.deals);

        answer("DELETE", "/api/digital/inappupgrade/carts/CURRENT", 200);
        json sub = {{"device",
                     {{"itemID", "ITEM-TP13-128-MID"},
                      {"contractInfo", {{"contractId", "ITEM-TP13-128-MID-FULL"}}},
                      {"offerGroupInfo", json::object()}}}};
        std::string line;
        if (c.flow == "UPGRADE") {
            sub["currentSubscriberInfo"] = {{"ptn", "5555550100"}};
            line = "?subscriptionId=SUB-100000001-01";
        } else {
            sub["plan"] = {{"planSOCSKU", "UNLSTART"}};
            sub["portInIntent"] = false;
        }
        const json body = {{"packages",
                            {{{"packageType", c.flow == "UPGRADE" ? "UPG" : "GROSS_ADD"},
                              {"packageSource", "XQN"},
                              {"subpackages", {sub}}}}}};
        answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages" + line, 200, body.dump());
        const auto cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
        const auto& price = cart["packages"][0]["subpackages"][0]["device"]["devicePrice"];
        EXPECT_DOUBLE_EQ(price["originalPrice"].get<double>(), 799.99);
        EXPECT_DOUBLE_EQ(price["discountedPrice"].get<double>(), 799.99);
        std::vector<std::string> listed;
        if (price["prePurchaseDiscounts"].is_array()) {
            for (const auto& deal : price["prePurchaseDiscounts"]) listed.push_back(deal["title"]);
        }
        EXPECT_EQ(listed, c.deals);
        EXPECT_DOUBLE_EQ(cart["cartPrice"]["todaysTotalCharge"].get<double>(), c.charged);
    }
}

// An item's traits come as items.json lists them: the Testphone 13 128 GB
// Midnight takes part in the port-in discount, the Sky one lists none.
TEST_F(CatalogueRoutes, AnItemListsItsOwnTraits) {
    struct Case {
        std::string item;
        json traits;
    };
    for (const auto& c : {Case{"ITEM-TP13-128-MID", json::array({"PARTICIPATES_IN_PORT_IN_DISCOUNT"})},
                          Case{"ITEM-TP13-128-SKY", json::array()}}) {
        const auto group = answer("GET", lookUp(c.item, "ALL_PRICING"), 200)["deviceDetails"][0];
        EXPECT_EQ(group["products"][0]["items"][0]["deviceCharacteristics"], c.traits) << c.item;
    }
}

// A new line that brings its number gets the port-in credit on a device that
// takes part in it, bought in installments: $10.00 off each month, shown as
// the final installment and listed as a monthly credit, in the look-up and
// in the cart, until the number set-up gives the line a new number. A new
// number, an upgrade, a device paid in full or one that takes no part gets
// no credit.
TEST_F(CatalogueRoutes, ANewLineThatBringsItsNumberGetsThePortInCreditUntilItTakesANewNumber) {
    const auto credits = [](const json& list) {
        std::vector<std::string> titles;
        for (const auto& credit : list) titles.push_back(credit["title"]);
        return titles;
    };
    const std::vector<std::string> deviceCredit{"Monthly device credit"};
    const std::vector<std::string> withPortIn{"Monthly device credit", "Bring your number credit"};
    struct Case {
        std::string item, contract, flow;
        bool bringsNumber;
        double finalMonthly;
        std::vector<std::string> credits;
    };
    for (const auto& c : {Case{"ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "GROSS_ADD", true, 23.34, withPortIn},
                          Case{"ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "GROSS_ADD", false, 33.34, deviceCredit},
                          Case{"ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "UPGRADE", true, 33.34, deviceCredit},
                          Case{"ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL", "GROSS_ADD", true, 0, {}},
                          Case{"ITEM-TP13-128-SKY", "ITEM-TP13-128-SKY-FIN24", "GROSS_ADD", true, 33.34, deviceCredit}}) {
        SCOPED_TRACE(c.contract + " " + c.flow + (c.bringsNumber ? " bringing a number" : " with a new number"));
        const auto group = answer("GET",
                                  "/api/digital/lookup/accounts/100000001/devices/deviceitems/" + c.item +
                                      "?defaultSKUPrice=ALL_PRICING&flow=" + c.flow +
                                      "&subscriberId=SUB-100000001-01&portInIntent=" + (c.bringsNumber ? "true" : "false"),
                                  200)["deviceDetails"][0];
        const json* pricing = nullptr;
        for (const auto& each : group["products"][0]["items"][0]["contractPricings"]) {
            if (each["contractInfo"]["contractId"] == c.contract) pricing = &each;
        }
        ASSERT_NE(pricing, nullptr);
        const bool credited = c.credits.size() == 2;
        EXPECT_EQ((*pricing)["portInDiscount"], credited);
        EXPECT_DOUBLE_EQ((*pricing)["finalMonthlyPayment"].get<double>(), c.finalMonthly);
        EXPECT_EQ(credits((*pricing)["macDiscounts"]), c.credits);
    }

    // The cart of a new line on the 24 months (on a plan free to take a new
    // number): $10.00 less each month while it brings its number.
    const auto monthOf = [&](bool bringsNumber) {
        answer("DELETE", "/api/digital/inappupgrade/carts/CURRENT", 200);
        const json body = onePackage("GROSS_ADD", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24",
                                     {{"plan", {{"planSOCSKU", "UNLPLUS"}}}, {"portInIntent", bringsNumber}});
        answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages", 200, body.dump());
        return answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
    };
    const auto newNumber = monthOf(false);
    const auto brought = monthOf(true);
    const auto& sub = brought["packages"][0]["subpackages"][0];
    EXPECT_EQ(credits(sub["macDiscounts"]), withPortIn);
    EXPECT_NEAR(brought["cartPrice"]["subsequentMonthsInvoiceTotalCharge"].get<double>(),
                newNumber["cartPrice"]["subsequentMonthsInvoiceTotalCharge"].get<double>() - 10.00, 0.001);

    // The number set-up decides: the number brought keeps the credit, a new number ends it.
    const std::string cartId = brought["cartId"];
    const std::string line = sub["subPackageId"];
    const auto setUp = [&](const json& entry) {
        answer("POST", "/api/digital/inappupgrade/orders/" + cartId + "/number-setup", 200,
               json{{"validateAccountInfoOffline", false}, {"subscriptionPortInInfo", {entry}}}.dump());
        return answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
    };
    const auto ported = setUp({{"uniqueId", line}, {"selectedLineType", "PORT"}, {"ptn", "3125550199"}});
    EXPECT_EQ(ported["cartPrice"], brought["cartPrice"]);
    const auto renumbered = setUp({{"uniqueId", line}, {"selectedLineType", "LCA"}});
    EXPECT_EQ(credits(renumbered["packages"][0]["subpackages"][0]["macDiscounts"]), deviceCredit);
    EXPECT_EQ(renumbered["cartPrice"]["subsequentMonthsInvoiceTotalCharge"],
              newNumber["cartPrice"]["subsequentMonthsInvoiceTotalCharge"]);
}

} // namespace catalogue_routes_tests
} // namespace sandboxtest
