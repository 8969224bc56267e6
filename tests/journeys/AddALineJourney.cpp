#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace add_a_line_journey {

using journeys::Journey;

class AddALineJourney : public journeys::DesktopLanguage {};

constexpr const char* kOwnerAccount = "100000001";
// A number of another carrier (Lakeside Wireless) that the new line brings.
constexpr const char* kBroughtNumber = "3125550199";

// Alex adds a line with a Testphone 13, brings a number from another carrier,
// takes a plan with protection, has the phone shipped home and pays with a
// stored card. The desktop speaks English or Spanish.
TEST_P(AddALineJourney, AlexAddsALineBringsANumberAndHasThePhoneShipped) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(Journey::word("Tab.Shop")).waitFor(Journey::copy("Browse devices"));
    j.clickInert(Journey::copy("Phones"), "the Shop shows the phones first").click(Journey::copy("All phones"));
    j.click(Journey::copy("Add new phone")).waitFor("Testphone 13");
    j.click("Testphone 13").waitFor(Journey::copy("Add to cart"));
    j.click(Journey::copy("Add to cart")).waitFor(Journey::copy("Bring your number"));
    // Bringing a number takes $10.00 off each of the 24 installments of
    // $33.34; a new number pays them in full.
    const std::string withTheNumber = Journey::copy("Pay monthly for 24 months with your number");
    j.waitFor(withTheNumber).waitFor("$23.34").shot("pricing-bringing-the-number");
    j.click(Journey::copy("Get a new number")).waitFor(Journey::copy("Pay monthly for 24 months")).waitGone("$23.34");
    j.click(Journey::copy("Bring your number")).waitFor(withTheNumber).waitFor("$23.34");
    j.click(withTheNumber).click(Journey::word("Continue"));

    // The plans, one plan's details, and protection kept after a look at going without.
    j.waitFor("Unlimited Start");
    j.clickNth(Journey::copy("Plan details"), 1).waitFor(Journey::copy("Select and continue"));
    // The plan's offer: a credit of which no month has been applied yet, so
    // no count of months used up or remaining.
    j.waitForContaining(Journey::copy("Plan credit"));
    for (const auto& offer : j.shownContaining(Journey::copy("Plan credit"))) {
        EXPECT_EQ(offer.find("24"), std::string::npos) << offer;
    }
    j.click(Journey::copy("Select and continue")).waitFor(Journey::copy("Choose protection"));
    j.click(Journey::copy("No protection")).waitFor(Journey::copy("Keep protection"));
    j.click(Journey::copy("Keep protection")).waitFor(Journey::copy("Review your cart"));
    auto cart = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(cart);
    ASSERT_EQ((*cart)["packages"].size(), 1u);
    EXPECT_EQ((*cart)["packages"][0]["packageType"], "GROSS_ADD");
    EXPECT_EQ((*cart)["packages"][0]["planSOCSKU"], "UNLPLUS");
    // The plan came with Carapex Basic; the protection kept takes its place, so
    // the line holds one protection and the month is the price list's: 24
    // installments of $33.34, Unlimited Plus at $80.00 less $10.00, the kept
    // protection's $15.00, less the $5.00 device credit and the $10.00 credit
    // of a line that brings its number: $103.34.
    EXPECT_EQ((*cart)["packages"][0]["services"], nlohmann::json::array({"CPXPLUS"})) << (*cart)["packages"][0];
    j.waitFor("$103.34");

    // The new line brings its number.
    j.click(Journey::copy("Checkout", "chkOutBtnTxt")).waitFor(Journey::copy("Get a new number"));
    j.click(Journey::copy("Bring your number")).type(Journey::copy("Phone number"), kBroughtNumber);
    j.click(Journey::word("Continue"));
    j.waitFor(Journey::copy("Recommended"));
    const auto setUps = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/number-setup");
    ASSERT_EQ(setUps.size(), 1u);
    EXPECT_NE(setUps[0]["body"].get<std::string>().find(kBroughtNumber), std::string::npos) << "the server gets the number";
    EXPECT_EQ(j.applicationLog().find(kBroughtNumber), std::string::npos) << "the brought number is masked in the log";

    // The financing offer, the personal information, and the phone shipped home.
    j.click(Journey::word("Continue")).waitFor(Journey::copy("Billing address"));
    j.click(Journey::word("Continue")).waitFor(Journey::copy("Standard shipping"));
    j.click(Journey::copy("Express shipping")).click(Journey::copy("Standard shipping"));
    j.click(Journey::word("Continue")).waitFor(Journey::copy("Place order"));
    const auto shippings = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/shipping");
    ASSERT_FALSE(shippings.empty());
    EXPECT_NE(shippings.back()["body"].get<std::string>().find("STANDARD"), std::string::npos) << shippings.back()["body"];

    // The stored card pays once its security code is typed. The first time the
    // card's billing address is not verified (as the carrier's server may
    // answer): Continue opens the card's page (the cart holds no stored card
    // yet: the card being paid with). Its billing address is walked by
    // Return, the keyboard going with it: from the apartment to the city, past
    // the state's list to the ZIP code, where Return (Done) leaves it. Save
    // pays with the card and comes back.
    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "POST"},
                   {"path", "/api/digital/inappupgrade/orders/{cartId}/payment"},
                   {"status", 400},
                   {"body", {{"error", {{"errors", {{{"code", "270403AVS"},
                                                     {"message", "The billing address could not be verified."}}}}}}}},
                   {"times", 1}}));
    j.type(Journey::copy("Security code"), "123");
    j.scrollToEnd().click(Journey::copy("Place order")).waitFor(Journey::word("Sales.Payment.InvalidAddress"));
    j.click(Journey::word("Continue")).waitFor(Journey::word("Sales.Update.Payment.Title"));
    const std::string apartment = Journey::copy("Apt, suite or unit");
    const std::string city = Journey::copy("City");
    const std::string zipCode = Journey::copy("ZIP code");
    j.type(apartment, "Apt 2").press("Return").focusIsOn(city);
    j.shot("stored-card-return");
    j.press("Return").focusIsOn(zipCode).press("Return").focusIsOn(zipCode);
    j.type(Journey::copy("Security code"), "123").click(Journey::copy("Save")).waitFor(Journey::copy("Place order"));
    // The stored Amex takes no billing address: chosen in the Visa's place, its
    // row is complete and asks for its code (the cart holds the Visa's
    // payment); its code typed, the order is paid with it.
    const std::string amex = "Amex-*0005";
    // The list's expired card is chosen like any other: the checkout takes it
    // and marks its payment incomplete, to be mended or changed.
    const std::string expired = "Mastercard-*4444";
    j.scrollToEnd().clickNth(Journey::copy("Edit"), 2).waitFor(expired).shot("cart-payment-list");
    j.click(expired).waitFor(Journey::copy("Place order")).waitFor("4444");
    j.scrollToEnd().waitFor(Journey::copy("Incomplete")).shot("expired-card-chosen");
    j.scrollToEnd().clickNth(Journey::copy("Edit"), 2).waitFor(amex);
    j.click(amex).waitFor(Journey::copy("Place order")).waitFor("0005");
    j.scrollToEnd().waitFor(Journey::copy("Security code")).shot("stored-card-without-address");
    EXPECT_FALSE(j.shows(Journey::copy("Incomplete"))) << "a card that takes no billing address lacks none";
    j.type(Journey::copy("Security code"), "1234");
    j.scrollToEnd().shot("terms");
    std::string agreement =
        Journey::copy("By placing your order, you agree to the device agreement for ${deviceName}.");
    agreement.replace(agreement.find("${deviceName}"), 13, "Testphone 13");
    EXPECT_FALSE(j.shownContaining(agreement).empty())
        << "the new line's agreement names its phone";
    j.click(Journey::copy("Place order"));
    j.waitForContaining("ORD-");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
    const auto paid = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/payment");
    ASSERT_FALSE(paid.empty());
    EXPECT_NE(paid.back()["body"].get<std::string>().find("W-AMEX-0005"), std::string::npos) << paid.back()["body"];
    j.scrollToEnd().click(Journey::word("OK")).waitFor(Journey::copy("Browse devices"));
    const auto emptied = j.sandbox().document(kOwnerAccount, "cart");
    EXPECT_TRUE(!emptied || !emptied->contains("packages") || (*emptied)["packages"].empty()) << "the cart is empty";
}

INSTANTIATE_TEST_SUITE_P(, AddALineJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace add_a_line_journey
