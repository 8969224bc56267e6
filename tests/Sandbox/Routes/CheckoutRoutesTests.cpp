#include <gtest/gtest.h>

#include <string>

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
                 {{"firstName", "Jordan"},
                  {"lastName", "Rivera"},
                  {"contactNumber", "3125550142"},
                  {"emailAddress", "jordan.rivera@example.com"}}}};
    }
};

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

// The cart's totals are the sums of the rows a person reads: today the
// devices (a financed one's down payment, nothing here; the new line's
// $799.99 paid in full) less their deals ($50), the express shipping chosen
// ($19.99) and the tax of the cart's ZIP code (8.875% in 10001) on the
// devices paid for today; each month the installments, services and a new
// line's plan ($65.00), taxed on the bill. A financing offer chosen for the cart adds its down payment to
// today's total and takes it off the monthly bills over its months.
TEST_F(CheckoutRoutes, TheCartsTotalsAreTheSumsOfItsRows) {
    fillCart();
    answer("POST", std::string(kOrder) + "shipping", 200, R"({"code":"EXPRESS"})");
    const auto cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
    double devicesToday = 0;
    double deals = 0;
    double monthly = 0;
    for (const auto& package : cart["packages"]) {
        for (const auto& sub : package["subpackages"]) {
            const auto& price = sub["device"]["devicePrice"];
            devicesToday += price["discountedPrice"].get<double>();
            if (price["prePurchaseDiscounts"].is_array()) {
                for (const auto& deal : price["prePurchaseDiscounts"]) deals += deal["amount"].get<double>();
            }
            monthly += price["firstMonthInstallmentPrice"].get<double>();
            for (const auto& service : sub["services"]) monthly += service["price"].get<double>();
            if (sub.contains("plan") && sub["plan"].contains("price")) monthly += sub["plan"]["price"].get<double>();
        }
    }
    const auto& total = cart["cartPrice"];
    EXPECT_DOUBLE_EQ(devicesToday, 799.99) << "the financed upgrade asks nothing down";
    EXPECT_DOUBLE_EQ(deals, 50.0);
    EXPECT_DOUBLE_EQ(total["shippingCharge"].get<double>(), 19.99);
    EXPECT_DOUBLE_EQ(total["totalTax"].get<double>(), 66.56) << "8.875% of $749.99";
    EXPECT_NEAR(total["todaysTotalCharge"].get<double>(),
                devicesToday - deals + total["shippingCharge"].get<double>() + total["totalTax"].get<double>(), 0.005);
    EXPECT_NEAR(monthly, 33.34 + 65.0, 0.005) << "the upgrade's installment and the new line's plan";
    EXPECT_NEAR(total["totalMonthlyPriceBeforeDiscount"].get<double>(), monthly, 0.005);
    EXPECT_NEAR(total["firstMonthInvoiceTotalCharge"].get<double>(), monthly * 1.08875, 0.005);

    answer("POST", std::string(kOrder) + "hc-offers", 200, R"({"hcOfferUserSelection":{"hcOfferId":"HC-DOWN100"}})");
    const auto financed = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200)["cartPrice"];
    EXPECT_NEAR(financed["todaysTotalCharge"].get<double>(), total["todaysTotalCharge"].get<double>() + 100, 0.005);
    EXPECT_NEAR(financed["firstMonthInvoiceTotalCharge"].get<double>(),
                total["firstMonthInvoiceTotalCharge"].get<double>() - 100.0 / 24, 0.005);
}

} // namespace checkout_routes_tests
} // namespace sandboxtest
