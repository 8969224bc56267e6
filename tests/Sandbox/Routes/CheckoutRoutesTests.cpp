#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/CheckoutRoutesFixture.hpp"

namespace sandboxtest {
namespace checkout_routes_tests {

using nlohmann::json;

class CheckoutRoutes : public CheckoutRoutesFixture {
protected:
    bool isIncomplete(const std::string& section) {
        const auto status = answer("GET", std::string(kOrder) + "status", 200);
        for (const auto& open : status["incomplete"]) {
            if (open == section) return true;
        }
        return false;
    }
    static json pickupAtLakeview() {
        return {{"deliveryType", "PIS"},
                {"duration", 15},
                {"storeId", "2101"},
                {"storeAppointment", "Tue, 04 Mar 2031 16:00:00 GMT"},
                {"contactInformation",
                 {{"firstName", "Alex"},
                  {"lastName", "Rivera"},
                  {"contactNumber", "5555550100"},
                  {"emailAddress", "owner1@example.com"}}}};
    }
};

// Checkout starts with the personal information of the person whose account
// the cart is: the account's name, its owner's e-mail address, its billing
// contact's phone number and address, which is where the devices ship until
// another address is saved. What the person saves goes into the order.
TEST_F(CheckoutRoutes, ThePersonalInformationStartsAsTheAccountHoldersOwn) {
    struct Case {
        std::string user;
        json account;
    };
    const auto holder = [](const char* first, const char* last, const char* phone, const char* email, json address) {
        return json{{"name", {{"firstName", first}, {"lastName", last}}},
                    {"contact", {{"phone", phone}, {"email", email}}},
                    {"address", std::move(address)}};
    };
    const std::vector<Case> cases{
        {"owner1", holder("Alex", "Rivera", "5555550100", "owner1@example.com",
                          {{"address1", "100 N 5th St"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"}})},
        {"multi1", holder("Morgan", "Manybans", "5555550400", "multi1@example.com",
                          {{"address1", "400 E Monroe St"}, {"city", "Georgetown"}, {"state", "TX"}, {"zip", "78626"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        freshWorld();
        token_ = login(c.user, "test-" + c.user + "-pass").value("access_token", "");
        ASSERT_FALSE(token_.empty());
        EXPECT_EQ(answer("GET", std::string(kOrder) + "account", 200), c.account);
        const auto shipping = answer("GET", std::string(kOrder) + "shipping", 200);
        EXPECT_EQ(shipping["alternateShippingAddress"], c.account["address"]);
        EXPECT_EQ(shipping["code"], "STANDARD");

        // A change of name keeps the holder's contact and address; a saved
        // shipping address is the one that stands.
        json renamed = c.account;
        renamed["name"] = {{"firstName", "Sam"}, {"lastName", "Other"}};
        answer("POST", std::string(kOrder) + "account", 200, json{{"name", renamed["name"]}}.dump());
        EXPECT_EQ(answer("GET", std::string(kOrder) + "account", 200), renamed);
        const json elsewhere = {{"address1", "1 Main St"}, {"city", "Anytown"}, {"state", "IL"}, {"zip", "62702"}};
        answer("POST", std::string(kOrder) + "shipping", 200,
               json{{"code", "STANDARD"}, {"alternateShippingAddress", elsewhere}}.dump());
        EXPECT_EQ(answer("GET", std::string(kOrder) + "shipping", 200)["alternateShippingAddress"], elsewhere);
    }
}

// Each delivery write completes the delivery; a device picked up in a store
// is shipped nowhere, so the pickup leaves no shipping choice to make, while
// going back to shipping asks for one again until it is saved.
TEST_F(CheckoutRoutes, APickupNeedsNoShippingChoiceAShipmentDoes) {
    fillCart();
    EXPECT_TRUE(isIncomplete("SHIPPING_INFO"));
    EXPECT_TRUE(isIncomplete("DELIVERY_INFO"));

    answer("POST", std::string(kOrder) + "delivery", 200, pickupAtLakeview().dump());
    EXPECT_TRUE(isComplete("DELIVERY_INFO"));
    EXPECT_TRUE(isComplete("SHIPPING_INFO"));
    EXPECT_FALSE(isIncomplete("SHIPPING_INFO"));

    answer("POST", std::string(kOrder) + "delivery", 200, json{{"deliveryType", "STH"}}.dump());
    EXPECT_TRUE(isComplete("DELIVERY_INFO"));
    EXPECT_TRUE(isIncomplete("SHIPPING_INFO"));
    answer("POST", std::string(kOrder) + "shipping", 200, json{{"code", "STANDARD"}}.dump());
    EXPECT_TRUE(isComplete("SHIPPING_INFO"));
}

// A pickup is booked only at a store that can hand over every device of the
// cart: the Loop lists the Testphone 13 with none in stock, Midtown stocks
// only its 256 GB, and neither is taken; Lakeview has the cart's 128 GB.
TEST_F(CheckoutRoutes, APickupIsBookedOnlyAtAStoreWithTheCartsDevicesInStock) {
    fillCart();
    for (const char* store : {"2102", "3301"}) {
        SCOPED_TRACE(store);
        json pickup = pickupAtLakeview();
        pickup["storeId"] = store;
        const auto refused = answer("POST", std::string(kOrder) + "delivery", 400, pickup.dump());
        EXPECT_EQ(salesErrorCode(refused), "STORE_NOT_ELIGIBLE_FOR_PICKUP");
        EXPECT_TRUE(isIncomplete("DELIVERY_INFO"));
    }
    answer("POST", std::string(kOrder) + "delivery", 200, pickupAtLakeview().dump());
    EXPECT_TRUE(isComplete("DELIVERY_INFO"));
}

// The slot the cart's pickup books at a store is no longer listed among that
// store's free slots; the other slots, and the slot once the order ships, are.
TEST_F(CheckoutRoutes, APickupsBookedSlotIsNoLongerFree) {
    fillCart();
    const std::string slotsOf2101 = "/api/digital/mobile/v1/stores/accounts/100000001/stores/2101/appointments";
    const auto times = [&] {
        std::vector<std::string> listed;
        for (const auto& slot : answer("GET", slotsOf2101, 200)) listed.push_back(slot["appointmentAvailable"]);
        return listed;
    };
    const auto free = times();
    ASSERT_GE(free.size(), 2u);
    json pickup = pickupAtLakeview();
    pickup["storeAppointment"] = free[1];
    answer("POST", std::string(kOrder) + "delivery", 200, pickup.dump());
    std::vector<std::string> othersFree = free;
    othersFree.erase(othersFree.begin() + 1);
    EXPECT_EQ(times(), othersFree);

    answer("POST", std::string(kOrder) + "delivery", 200, json{{"deliveryType", "STH"}}.dump());
    EXPECT_EQ(times(), free);
}

// What a person adds up on the cart's details: the rows due today (each
// device's price today less the deals listed under it, the shipping, the
// tax) and the rows of each month (installments, services, plans less the
// monthly credits).
struct Rows {
    double devicesToday = 0;
    double monthly = 0;
    double oneTime = 0;
    // The upgraded line's device contract settled: today, each month while
    // its installments run, and their stamp tax on the first bill.
    double settledToday = 0;
    double settledMonthly = 0;
    double settlementTax = 0;
};

Rows rowsOf(const json& details) {
    Rows rows;
    for (const auto& package : details["packages"]) {
        for (const auto& sub : package["subpackages"]) {
            const auto& price = sub["device"]["devicePrice"];
            rows.devicesToday += price["discountedPrice"].get<double>();
            if (price["prePurchaseDiscounts"].is_array()) {
                for (const auto& deal : price["prePurchaseDiscounts"]) rows.devicesToday -= deal["amount"].get<double>();
            }
            rows.monthly += price["firstMonthInstallmentPrice"].get<double>();
            for (const auto& service : sub["services"]) {
                (service["chargeType"] == "ONE_TIME_CHARGE" ? rows.oneTime : rows.monthly) += service["price"].get<double>();
            }
            if (sub.contains("plan") && sub["plan"].contains("price")) rows.monthly += sub["plan"]["price"].get<double>();
            if (sub["macDiscounts"].is_array()) {
                for (const auto& credit : sub["macDiscounts"]) rows.monthly -= credit["amount"].get<double>();
            }
            const auto terms = sub.value("currentSubscriberInfo", json::object())
                                   .value("loanDetails", json::object())
                                   .value("contractTerminationDetails", json::object());
            rows.settledToday += terms.value("contractTerminationTodaysAmount", 0.0);
            rows.settledMonthly += terms.value("contractTerminationMonthlyAmount", 0.0);
            rows.settlementTax += terms.value("contractTerminationStampTax", 0.0);
        }
    }
    return rows;
}

// The totals of `details` are the sums of its rows, the tax is `rate` on the
// devices' part of today, and the first month is every later month plus the
// one-time charges.
void expectTotalsOfRows(const json& details, double rate, const std::string& what) {
    const auto rows = rowsOf(details);
    const auto& total = details["cartPrice"];
    const double tax = total["totalTax"].get<double>();
    // Rounded to the cent: at most half a cent off (8.875 is charged 8.88).
    EXPECT_NEAR(tax, rate * rows.devicesToday, 0.005 + 1e-9) << what;
    EXPECT_NEAR(total["todaysTotalCharge"].get<double>(),
                rows.devicesToday + rows.settledToday + total["shippingCharge"].get<double>() + tax, 0.001)
        << what;
    EXPECT_NEAR(total["subsequentMonthsInvoiceTotalCharge"].get<double>(), rows.monthly, 0.001) << what;
    EXPECT_NEAR(total["firstMonthInvoiceTotalCharge"].get<double>(),
                rows.monthly + rows.settledMonthly + rows.oneTime + rows.settlementTax, 0.001)
        << what;
    // The months while a settlement's installments run are a bill of their own.
    EXPECT_EQ(total.contains("subsequentMonthsInvoiceTotalChargeForPPOIB"), rows.settledMonthly > 0) << what;
    if (rows.settledMonthly > 0) {
        EXPECT_NEAR(total["subsequentMonthsInvoiceTotalChargeForPPOIB"].get<double>(), rows.monthly + rows.settledMonthly,
                    0.001)
            << what;
    }
}

json package(const std::string& type, const std::string& item, const std::string& contract, const std::string& plan,
             const std::vector<std::string>& services, bool tradeIn) {
    json device = {{"itemID", item}, {"contractInfo", {{"contractId", contract}}}, {"offerGroupInfo", json::object()}};
    if (tradeIn) device["tradeInInfo"] = {{"tradeInDeviceId", "TRADE-5555550100"}};
    json sub = {{"device", device}, {"services", json::array()}};
    for (const auto& code : services) sub["services"].push_back({{"serviceSOCSKU", code}, {"serviceStatus", "NEW"}});
    if (type == "UPG") {
        sub["currentSubscriberInfo"] = {{"ptn", "5555550100"}};
    } else {
        sub["plan"] = {{"planSOCSKU", plan}};
        sub["portInIntent"] = false;
    }
    return {{"packages", {{{"packageType", type}, {"packageSource", "XQN"}, {"subpackages", {sub}}}}}};
}

// The way the upgraded line's leased phone is settled is one the line is
// offered (sales/eligibility-contract-termination.json), and the cart carries
// it: what it costs today or each month is in the totals, the first bill has
// the stamp tax of installments on the bill, and the loan details name the
// line's own phone and what remains on it (its lease's pay-off), however the
// new phone is bought. A way the line is not offered is refused, as is a mode
// that is no text.
TEST_F(CheckoutRoutes, TheCartCarriesTheWayTheLinesDeviceIsSettled) {
    struct Case {
        std::string mode;
        std::string contract;
        double today;
        double monthly;
        std::optional<double> stampTax;
    };
    // The Testphone 13 on 24 months (nothing down, $33.34 a month less the
    // $5.00 device credit) or bought outright ($799.99 less $50.00 off, taxed
    // 7 % in Springfield).
    const std::string financed = "ITEM-TP13-128-MID-FIN24";
    const std::string outright = "ITEM-TP13-128-MID-FULL";
    const std::vector<Case> cases{
        {"LEASE_TURN_IN", financed, 120.50, 28.34, std::nullopt},
        {"LEASE_PAY_OFF", financed, 480.00, 28.34, std::nullopt},
        {"CREATE_PPO_IB", financed, 0, 28.34, 1.50},
        {"LEASE_TURN_IN", outright, 749.99 + 52.50 + 120.50, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + " " + c.contract);
        freshWorld();
        answer("PUT", "/api/digital/inappupgrade/carts/CURRENT", 200, json{{"shoppingZipCode", "62701"}}.dump());
        auto body = package("UPG", "ITEM-TP13-128-MID", c.contract, "", {}, false);
        body["packages"][0]["subpackages"][0]["currentSubscriberInfo"]["loanDetails"] = {{"deviceReturnMode", c.mode}};
        answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=SUB-100000001-01", 200,
               body.dump());
        const auto cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
        expectTotalsOfRows(cart, 0.07, "the cart");
        const auto& price = cart["cartPrice"];
        // The settlement is not taxed with the phone.
        EXPECT_NEAR(price["totalTax"].get<double>(), c.contract == outright ? 52.50 : 0, 0.001);
        EXPECT_NEAR(price["todaysTotalCharge"].get<double>(), c.today, 0.001);
        EXPECT_NEAR(price["subsequentMonthsInvoiceTotalCharge"].get<double>(), c.monthly, 0.001);
        // Paid off on the bill: $20.00 a month more while its installments run.
        if (c.mode == "CREATE_PPO_IB") {
            EXPECT_NEAR(price["subsequentMonthsInvoiceTotalChargeForPPOIB"].get<double>(), 28.34 + 20.00, 0.001);
            EXPECT_NEAR(price["firstMonthInvoiceTotalCharge"].get<double>(), 28.34 + 20.00 + 1.50, 0.001);
        } else {
            EXPECT_FALSE(price.contains("subsequentMonthsInvoiceTotalChargeForPPOIB"));
        }
        EXPECT_EQ(price.contains("totalTaxesOnPPOIB"), c.stampTax.has_value());
        if (c.stampTax) {
            EXPECT_NEAR(price["totalTaxesOnPPOIB"].get<double>(), *c.stampTax, 0.001);
        }
        const auto& loan = cart["packages"][0]["subpackages"][0]["currentSubscriberInfo"]["loanDetails"];
        EXPECT_EQ(loan["currentDeviceItemId"], "ITEM-100000001-01") << "the line's own Testphone 12";
        EXPECT_EQ(loan["deviceRemainingAmount"], 480.0);
        EXPECT_EQ(loan["contractTerminationDetails"]["contractTerminationOption"], c.mode);
    }

    freshWorld();
    for (const json& mode : {json("LOAN_PAY_OFF"), json(7)}) {
        SCOPED_TRACE(mode.dump());
        auto body = package("UPG", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "", {}, false);
        body["packages"][0]["subpackages"][0]["currentSubscriberInfo"]["loanDetails"] = {{"deviceReturnMode", mode}};
        const auto refused =
            answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=SUB-100000001-01",
                   mode.is_string() ? 422 : 400, body.dump());
        if (mode.is_string()) {
            EXPECT_EQ(refused["error"]["errors"][0]["code"], "RETURN_MODE_NOT_OFFERED") << refused;
        }
    }
    const auto cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
    EXPECT_TRUE(cart["packages"].empty()) << "nothing was added";
}

// The upgrade and add-a-line carts a person can make, with and without a
// financing offer, picked up or shipped: every total of the cart, of the
// cart priced with each offer and of the placed order is the sum of its
// rows; the tax is the rate of the ZIP code the devices go to (not the one
// the cart was started with, the buyer's Springfield at the default 7 %: the
// Lakeview store's Chicago ZIP code is taxed at 10.25 %) on what the devices cost today; the
// deals and monthly credits the catalogue offers with a contract are listed
// in the cart and taken off (a one-time deal today, a credit each month); an
// offer's down payment is due today with its device and comes off the
// device's installments.
TEST_F(CheckoutRoutes, EveryTotalOfTheCartAndTheOrderIsTheSumOfItsRows) {
    struct Package {
        std::string type;
        std::string item;
        std::string contract;
        std::string plan;
        std::vector<std::string> services;
        bool tradeIn = false;
    };
    struct Case {
        std::string name;
        std::vector<Package> packages;
        std::string zip;       // where the devices go: the shipping address, or the store picked up at
        std::string offer;     // none when empty
        std::string shipping;  // "PICKUP", or the shipping code
        double today;
        double monthly;
    };
    const std::vector<Case> cases{
        {"upgrade in 24 installments, shipped free",
         {{"UPG", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "", {}}}, "10001", "", "STANDARD", 0.00,
         33.34 - 5},
        {"upgrade in 36 installments with a trade-in and protection, $100 down, picked up",
         {{"UPG", "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FIN36", "", {"CPXPLUS"}, true}}, "60657", "HC-DOWN100",
         "PICKUP", 100 + 10.25, 25 - 4.17 + 15 - 5},
        {"upgrade paid in full less its $50 deal, shipped express",
         {{"UPG", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL", "", {}}}, "98101", "", "EXPRESS",
         749.99 + 19.99 + 76.87, 0},
        {"new line in 24 installments on Unlimited Plus with protection, nothing down",
         {{"GROSS_ADD", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "UNLPLUS", {"CPXBASIC"}}}, "10001",
         "HC-STANDARD", "STANDARD", 0, 33.34 + 70 + 9 - 5},
        {"new line whose plan and protection step both name the same protection, charged once",
         {{"GROSS_ADD", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "UNLPLUS", {"CPXPLUS", "CPXPLUS"}}}, "10001",
         "HC-STANDARD", "STANDARD", 0, 33.34 + 70 + 15 - 5},
        {"new line paid in full on Unlimited Start, picked up",
         {{"GROSS_ADD", "ITEM-TT12-128-SLV", "ITEM-TT12-128-SLV-FULL", "UNLSTART", {}}}, "60657", "", "PICKUP",
         449.99 + 46.12, 65},
        {"an upgrade and a new line in installments, $100 down shared, shipped express",
         {{"UPG", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24", "", {}},
          {"GROSS_ADD", "ITEM-TP12-256-BLK", "ITEM-TP12-256-BLK-FIN24", "SHARE20", {}}},
         "98101", "HC-DOWN100", "EXPRESS", 100 + 19.99 + 10.25, (33.34 - 2.08) + (25 - 2.08) + 60 - 10},
    };
    const std::map<std::string, double> rates{{"10001", 0.08875}, {"98101", 0.1025}, {"60657", 0.1025}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each cart in a world of its own: an upgrade ordered leaves its line pending.
        freshWorld();
        // Started at the account's billing ZIP code; taxed where the devices go.
        answer("PUT", "/api/digital/inappupgrade/carts/CURRENT", 200, json{{"shoppingZipCode", "62701"}}.dump());
        for (const auto& p : c.packages) {
            const std::string line = p.type == "UPG" ? "?subscriptionId=SUB-100000001-01" : "";
            answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages" + line, 200,
                   package(p.type, p.item, p.contract, p.plan, p.services, p.tradeIn).dump());
        }
        if (c.shipping == "PICKUP") {
            answer("POST", std::string(kOrder) + "delivery", 200, pickupAtLakeview().dump());
        } else {
            answer("POST", std::string(kOrder) + "delivery", 200, json{{"deliveryType", "STH"}}.dump());
            const json address = {{"address1", "1 Main St"}, {"city", "Anytown"}, {"state", "ZZ"}, {"zip", c.zip}};
            answer("POST", std::string(kOrder) + "shipping", 200,
                   json{{"code", c.shipping}, {"alternateShippingAddress", address}}.dump());
        }
        if (!c.offer.empty()) {
            answer("POST", std::string(kOrder) + "hc-offers", 200,
                   json{{"hcOfferUserSelection", {{"hcOfferId", c.offer}}}}.dump());
        }
        const double rate = rates.at(c.zip);
        const auto cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
        expectTotalsOfRows(cart, rate, "the cart");
        EXPECT_NEAR(cart["cartPrice"]["todaysTotalCharge"].get<double>(), c.today, 0.001);
        EXPECT_NEAR(cart["cartPrice"]["subsequentMonthsInvoiceTotalCharge"].get<double>(), c.monthly, 0.001);

        // What the catalogue offers with each contract is what the cart lists under its device.
        for (std::size_t i = 0; i < c.packages.size(); ++i) {
            const auto& p = c.packages[i];
            const auto item = answer("GET",
                                     "/api/digital/lookup/accounts/100000001/devices/deviceitems/" + p.item +
                                         "?defaultSKUPrice=ALL_PRICING&flow=UPGRADE&subscriberId=SUB-100000001-01",
                                     200)["deviceDetails"][0]["products"][0]["items"][0];
            json offered;
            for (const auto& pricing : item["contractPricings"]) {
                if (pricing["contractInfo"]["contractId"] == p.contract) offered = pricing;
            }
            ASSERT_TRUE(offered.is_object()) << p.contract;
            const auto& sub = cart["packages"][i]["subpackages"][0];
            double deals = 0;
            for (const auto& deal : offered["nonMACDiscounts"]) deals += deal["amount"].get<double>();
            double listed = 0;
            if (sub["device"]["devicePrice"]["prePurchaseDiscounts"].is_array()) {
                for (const auto& deal : sub["device"]["devicePrice"]["prePurchaseDiscounts"]) listed += deal["amount"].get<double>();
            }
            EXPECT_NEAR(listed, deals, 0.001) << p.contract << ": the one-time deals";
            EXPECT_NEAR(offered["baseTodaysTotal"].get<double>() - offered["todaysTotal"].get<double>(), deals, 0.001)
                << p.contract;
            EXPECT_EQ(sub["macDiscounts"], offered["macDiscounts"]) << p.contract << ": the monthly credits";
        }

        // Each offer of a cart in installments, and the cart priced with it.
        const auto options = send("GET", std::string(kOrder) + "hc-offers-options");
        ASSERT_TRUE(options);
        if (options->status == 200) {
            const json offers = json::parse(options->body)["hcCartOfferDetails"]["hcCartOffers"];
            for (const auto& offer : offers) {
                const std::string id = offer["hcOfferId"];
                const auto priced =
                    answer("GET", "/api/digital/inappupgrade/carts/CURRENT/hc-offer-cart-details?hcOfferID=" + id, 200)[0];
                expectTotalsOfRows(priced, rate, "priced with " + id);
                EXPECT_EQ(offer["offerTodaysTotalCharge"], priced["cartPrice"]["todaysTotalCharge"]) << id;
                EXPECT_EQ(offer["offerFirstMonthTotalCharge"], priced["cartPrice"]["firstMonthInvoiceTotalCharge"]) << id;
                EXPECT_EQ(offer["offerSubsequentMonthsInvoiceTotalCharge"],
                          priced["cartPrice"]["subsequentMonthsInvoiceTotalCharge"])
                    << id;
                if (id == c.offer) {
                    EXPECT_EQ(priced["cartPrice"], cart["cartPrice"]) << id << " is the cart's offer";
                }
            }
        }

        // The placed order confirms the cart as it stood.
        answer("POST", "/__sandbox/cart-sections", 200, json{{"accountId", "100000001"}}.dump());
        const auto order = answer("POST", std::string("/api/digital/inappupgrade/orders/") + cart["cartId"].get<std::string>() +
                                              "/confirm",
                                  200);
        expectTotalsOfRows(order["cart"], rate, "the order");
        EXPECT_EQ(order["cart"]["cartPrice"], cart["cartPrice"]);
    }
}

// A person's name as it is written, apostrophe, hyphen, accent or a letter of
// another alphabet in it, is taken and kept as sent, in the personal
// information and in a pickup's contact.
TEST_F(CheckoutRoutes, NamesAreTakenAsTheyAreWritten) {
    fillCart();
    const std::vector<std::pair<std::string, std::string>> names{
        {"Se\xC3\xA1n", "O'Brien"}, {"Ana", "Smith-Jones"}, {"Jos\xC3\xA9", "Pe\xC3\xB1" "a"},
        {"Martin", "King Jr."}, {"Zo\xC3\xAB", "O\xE2\x80\x99" "Neil"}, {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Petrov"}};
    for (const auto& [first, last] : names) {
        SCOPED_TRACE(first + " " + last);
        const json name = {{"firstName", first}, {"lastName", last}};
        const auto saved = answer("POST", std::string(kOrder) + "account", 200, json{{"name", name}}.dump());
        EXPECT_EQ(saved["name"], name);
        EXPECT_EQ(answer("GET", std::string(kOrder) + "account", 200)["name"], name);
        auto pickup = pickupAtLakeview();
        pickup["contactInformation"]["firstName"] = first;
        pickup["contactInformation"]["lastName"] = last;
        answer("POST", std::string(kOrder) + "delivery", 200, pickup.dump());
    }
}

// What no person's name holds (a digit, a symbol, an emoji, a tab or a line
// break, punctuation alone) is refused, as the carrier's server does, with
// words in the customer's language; in the personal information, in a
// pickup's contact and on a card, and nothing of it is kept.
TEST_F(CheckoutRoutes, WhatNoNameHoldsIsRefusedInTheCustomersLanguage) {
    fillCart();
    const json kept = answer("GET", std::string(kOrder) + "account", 200)["name"];
    const std::vector<std::pair<std::string, std::string>> names{
        {"Ann3", "Lee"}, {"Ann", "L33"}, {"R2-D2", "Droid"}, {"Ann@", "Lee"}, {"Ann", "Lee#"},
        {"Ann\xF0\x9F\x98\x80", "Lee"}, {"Ann\tMarie", "Lee"}, {"Ann", "Lee\nSmith"}, {"'", "Lee"}, {"Ann", "-."}};
    for (const auto& [first, last] : names) {
        SCOPED_TRACE(first + " " + last);
        const json name = {{"firstName", first}, {"lastName", last}};
        const auto refused = answer("POST", std::string(kOrder) + "account", 400, json{{"name", name}}.dump());
        EXPECT_EQ(salesErrorCode(refused), "INVALID_NAME");
        auto pickup = pickupAtLakeview();
        pickup["contactInformation"]["firstName"] = first;
        pickup["contactInformation"]["lastName"] = last;
        EXPECT_EQ(salesErrorCode(answer("POST", std::string(kOrder) + "delivery", 400, pickup.dump())), "INVALID_NAME");
    }
    EXPECT_EQ(answer("GET", std::string(kOrder) + "account", 200)["name"], kept) << "nothing refused is kept";

    // A name that holds a digit, and one without a last name.
    const struct {
        json name;
        const char* locale;
        const char* words;
    } refusals[] = {
        {{{"firstName", "Ann3"}, {"lastName", "Lee"}}, "en_US",
         "A name holds only letters, spaces, apostrophes, hyphens and full stops."},
        {{{"firstName", "Ann3"}, {"lastName", "Lee"}}, "es_US",
         "Un nombre solo lleva letras, espacios, ap\xC3\xB3strofos, guiones y puntos."},
        {{{"firstName", "Ann"}, {"lastName", ""}}, "en_US", "A first and a last name are needed."},
        {{{"firstName", "Ann"}, {"lastName", ""}}, "es_US", "Se necesitan un nombre y un apellido."},
    };
    for (const auto& c : refusals) {
        const auto refused =
            answer("POST", std::string(kOrder) + "account", 400, json{{"name", c.name}}.dump(), {{"locale", c.locale}});
        EXPECT_EQ(refused["error"]["errors"][0]["message"], c.words) << c.locale << " " << c.name;
    }
}

} // namespace checkout_routes_tests
} // namespace sandboxtest
