#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace add_a_device_journey {

using journeys::Journey;

const char* const kGeneralError = "Something went wrong. Please try again later.";
const char* const kSheetTitle = "What kind of device would you like to add?";

// What each device type of the add-a-device sheet opens: the device wall of
// the type, with the type's first filter chosen and a device of the Sandbox's
// catalogue on it.
struct Road {
    const char* type;
    const char* filter;
    const char* device;
    const char* deviceType;  // as the wall asks the catalogue
};

const std::vector<Road>& roads() {
    static const std::vector<Road> all = {
        {"Phones", "All phones", "Testphone 13", "PHONES"},
        {"Tablets", "All tablets", "Testtab 12", "TABLETS"},
        {"Watches", "All watches", "Testwatch 3", "WEARABLES"},
        {"Hotspots", "All hotspots", "Testspot 5G", "HOTSPOTS"},
    };
    return all;
}

// The owner adds a device from the Dashboard: each kind of device on the
// sheet opens the shop's wall of that kind, and Back returns to the
// Dashboard. Nothing on the way shows the general error.
TEST(AddADeviceJourney, EachKindOfDeviceOpensItsShopWall) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    for (const auto& road : roads()) {
        SCOPED_TRACE(road.type);
        j.click("Add a device").waitFor(kSheetTitle).waitFor(road.type);
        j.click(road.type);
        j.waitFor("Choose your device").waitFor(road.filter).waitFor(road.device);
        j.shot(std::string(road.type) + "-wall");
        EXPECT_FALSE(j.shows(kGeneralError));
        j.click("Back").waitFor("Hi, Alex");
        EXPECT_FALSE(j.shows(kGeneralError));
    }

    // Each wall asked the catalogue for its own kind of device, for a new line.
    const auto lookups = j.sandbox().requests("GET", "/api/digital/lookup/accounts/100000001/devices");
    for (const auto& road : roads()) {
        bool asked = false;
        for (const auto& request : lookups) {
            const std::string query = request.value("query", "");
            asked = asked || (query.find(std::string("deviceType=") + road.deviceType) != std::string::npos &&
                              query.find("flow=GROSS_ADD") != std::string::npos);
        }
        EXPECT_TRUE(asked) << road.deviceType;
    }
}

// The bar's Cart icon opens the person's own cart, empty before anything is
// added, from the Dashboard and from another tab; Cancel goes back.
TEST(AddADeviceJourney, TheCartIconOpensTheEmptyCart) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Cart").waitFor("Your cart is empty");
    j.shot("empty-cart");
    EXPECT_FALSE(j.shows(kGeneralError));
    j.click("Cancel").waitFor("Hi, Alex");

    j.click("Billing").waitFor("Your total due");
    j.click("Cart").waitFor("Your cart is empty");
    EXPECT_FALSE(j.shows(kGeneralError));
    j.click("Cancel").waitFor("Your total due");

    const auto cart = j.sandbox().document("100000001", "cart");
    EXPECT_TRUE(!cart || cart->value("packages", nlohmann::json::array()).empty()) << "nothing was added";
}

} // namespace add_a_device_journey
