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

} // namespace checkout_routes_tests
} // namespace sandboxtest
