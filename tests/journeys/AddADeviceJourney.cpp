#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace add_a_device_journey {

using journeys::Journey;

class AddADeviceJourney : public journeys::DesktopLanguage {};

const char* const kGeneralError = "Something went wrong. Please try again later.";

// While the carrier's reservation programme is open, as it is in the shipped
// world, the owner's "Add a device" leads into the programme: as Alex already
// holds a reservation, straight to the lines to reserve for (phones being the
// programme's one kind), and for a new line the wall of the phones that can
// be reserved. Back returns to the Dashboard, and nothing on the way shows
// the general error. The desktop speaks English or Spanish.
TEST_P(AddADeviceJourney, AddingADeviceOpensTheReservationProgrammeForANewLine) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(Journey::copy("Add a device")).waitFor(Journey::copy("Add new phone"));
    j.shot("lines-to-reserve-for");
    j.click(Journey::copy("Add new phone")).waitFor(Journey::copy("Choose a device to reserve")).waitFor("Phone Mini");
    j.shot("reservable-phones");
    EXPECT_TRUE(j.shows("$699.99")) << "the phone's starting price";
    EXPECT_FALSE(j.shows(kGeneralError));
    j.click(Journey::word("Back")).waitFor(Journey::copy("Add new phone"));
    j.click(Journey::word("Back")).waitFor(Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    EXPECT_FALSE(j.shows(kGeneralError));

    // The wall asked for the phones that can be reserved for a new line.
    bool asked = false;
    for (const auto& request : j.sandbox().requests("GET", "/api/digital/mobile/v1/lumora/devices")) {
        const std::string query = request.value("query", "");
        asked = asked || (query.find("deviceType=PHONES") != std::string::npos &&
                          query.find("flow=GROSS_ADD") != std::string::npos);
    }
    EXPECT_TRUE(asked);
}

// The bar's Cart icon opens the person's own cart, empty before anything is
// added, from the Dashboard and from another tab; Cancel goes back.
TEST_P(AddADeviceJourney, TheCartIconOpensTheEmptyCart) {
    Journey j;
    j.launch().answerTheFirstRun();
    const std::string cartIcon = Journey::word("Accessibility.NavBarCartIcon.Label", "LocalizableAccessibility");
    const std::string emptyCart = Journey::copy("Your cart is empty");
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(cartIcon).waitFor(emptyCart);
    j.shot("empty-cart");
    EXPECT_FALSE(j.shows(kGeneralError));
    j.click(Journey::word("Cancel")).waitFor(Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(Journey::word("Tab.Billing")).waitFor(Journey::word("Billing.Summary.YourTotalDue"));
    j.click(cartIcon).waitFor(emptyCart);
    EXPECT_FALSE(j.shows(kGeneralError));
    j.click(Journey::word("Cancel")).waitFor(Journey::word("Billing.Summary.YourTotalDue"));

    const auto cart = j.sandbox().document("100000001", "cart");
    EXPECT_TRUE(!cart || cart->value("packages", nlohmann::json::array()).empty()) << "nothing was added";
}

INSTANTIATE_TEST_SUITE_P(, AddADeviceJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace add_a_device_journey
