#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownTexts.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace seattle_upgrade_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kPayment = "/api/digital/inappupgrade/orders/*/payment";
constexpr const char* kConfirm = "/api/digital/inappupgrade/orders/*/confirm";
constexpr const char* kConfirmRoute = "/api/digital/inappupgrade/orders/{cartId}/confirm";

class SeattleUpgradeJourney : public journeys::DesktopLanguage {};

// Alex upgrades the phone to a Testphone 13 bought outright and has it sent by
// express shipping to Seattle. A new card billed at 99950 is refused, its
// billing address is corrected and the order is placed, taxed at the ZIP code
// the phone goes to; its confirmation does not come back readable. A second
// upgrade of the same line is not offered. The desktop speaks English or Spanish.
TEST_P(SeattleUpgradeJourney, AlexShipsTheUpgradeToSeattleAndCannotUpgradeTheLineAgain) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    const std::string next = Journey::word("Continue");
    const std::string done = Journey::word("Done");

    j.click(Journey::word("Tab.Shop")).waitFor(Journey::copy("Browse devices"));
    j.clickInert(Journey::copy("Phones"), "the Shop shows the phones first").click(Journey::copy("All phones"));
    j.click("Alex's phone").waitFor("Testphone 13");
    j.click("Testphone 13").waitFor(Journey::copy("Add to cart"));
    j.click(Journey::copy("Add to cart")).waitFor(Journey::copy("Pay the full price"));
    j.click(Journey::copy("Pay the full price")).click(next).waitFor(Journey::copy("Turn in your leased device"));
    // The turn-in says what it costs: paid with the order.
    std::string turnIn = Journey::copy("Pay ${amountOwed} with this order and turn your ${deviceName} in.");
    turnIn.replace(turnIn.find("${amountOwed}"), 13, "$120.50");
    turnIn.replace(turnIn.find("${deviceName}"), 13, "Testphone 12");
    j.waitFor(turnIn);
    j.click(Journey::copy("Turn in your leased device")).click(next).waitFor(Journey::copy("Review your cart"));
    // What the turn-in costs is due today, and the day's lines of the cart's
    // details list it under the line's phone (its name and the words on two lines).
    j.click(Journey::word("Details", "LocalizableAccessibility")).waitFor(Journey::word("Cart.Details.Title"));
    j.click(Journey::copy("Due today")).waitForContaining(Journey::copy("Your current device"));
    EXPECT_EQ(j.shownContaining(Journey::copy("Your current device")),
              std::vector<std::string>{"Testphone 12 " + Journey::copy("Your current device")});
    j.waitFor("$120.50").shot("details-due-today");
    j.click(Journey::word("Back")).waitFor(Journey::copy("Review your cart"));

    // The personal information as it stands goes to the order; a second
    // checkout finds it there. A last name changed on it and taken back after
    // the delivery step reaches the order as taken back.
    const std::string checkout = Journey::copy("Checkout", "chkOutBtnTxt");
    const std::string billing = Journey::copy("Billing address");
    const std::string standard = Journey::copy("Standard shipping");
    const std::string lastName = Journey::copy("Last name");
    const std::string back = Journey::word("Back");
    j.click(checkout).waitFor(billing);
    j.click(next).waitFor(standard);
    j.click(back).waitFor(billing);
    j.click(back).waitFor(Journey::copy("Review your cart"));
    j.click(checkout).waitFor(billing);
    j.type(lastName, "Rivers").click(next).waitFor(standard);
    j.click(back).waitFor(billing);
    j.type(lastName, "Rivera").click(next).waitFor(standard);
    const auto named = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/account");
    ASSERT_FALSE(named.empty());
    EXPECT_NE(named.back()["body"].get<std::string>().find("\"Rivera\""), std::string::npos) << named.back()["body"];
    // The shipping address opens filled, and is taken as it stands.
    j.click(Journey::copy("Edit")).waitFor(Journey::copy("Street address")).waitFor("100 N 5th St");
    j.click(next).waitFor(standard).waitForContaining("Springfield, IL 62701");
    // The phone goes to Seattle by express.
    j.click(Journey::copy("Edit")).waitFor(Journey::copy("Street address"));
    j.type(Journey::copy("Street address"), "1201 3rd Ave").type(Journey::copy("Apt, suite or unit"), "Suite 400");
    j.type(Journey::copy("City"), "Seattle").click("IL").waitFor(done).click("WA").click(done);
    j.type(Journey::copy("ZIP code"), "98101");
    j.click(next).waitForContaining("Seattle, WA 98101");
    // A shipping method other than the one offered first changes the total; the notice says so.
    j.click(Journey::copy("Express shipping")).click(next).waitFor(Journey::copy("Shipping price changed"));
    j.click(next).waitFor(Journey::copy("Place order")).waitFor("Alex Rivera");
    const auto shipping = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/shipping");
    ASSERT_FALSE(shipping.empty());
    EXPECT_NE(shipping.back()["body"].get<std::string>().find("98101"), std::string::npos) << shipping.back()["body"];
    EXPECT_NE(shipping.back()["body"].get<std::string>().find("EXPRESS"), std::string::npos) << shipping.back()["body"];
    // Today, from the price list: the phone's $799.99 less $50.00 off when
    // upgrading is $749.99; Seattle's 10.25 % of it is $76.87 (76.873975);
    // express shipping $19.99; turning the leased phone in $120.50:
    // $749.99 + $76.87 + $19.99 + $120.50 = $967.35.
    j.scrollToEnd().waitFor("$967.35");
    j.shot("order-summary-seattle");

    // The line below the order cancels it and goes back to the cart, which
    // still holds the phone; the checkout starts again from there, the
    // delivery as it was left.
    j.click(Journey::copy("Cancel this order and go back to your cart")).waitFor(Journey::copy("Review your cart"));
    j.waitFor("Testphone 13").shot("cart-after-cancel");
    j.click(checkout).waitFor(billing);
    j.click(next).waitForContaining("Seattle, WA 98101");
    j.click(next).waitFor(Journey::copy("Place order"));
    j.scrollToEnd().waitFor("$967.35");

    // A new card billed in Ketchikan, 99950: its billing address is refused.
    j.clickNth(Journey::copy("Edit"), 2).waitFor(Journey::copy("Add a payment method"));
    j.click(Journey::copy("Add a payment method")).waitFor(Journey::copy("Card number"));
    j.type(Journey::copy("Name on card"), "Alex Tester");
    j.type(Journey::copy("Card number"), "4111 1111 1111 1111");
    j.click(Journey::copy("Expiration date")).waitFor(done);
    j.click(journeys::ShownTexts::monthName(9)).click("2029").click(done);
    j.type(Journey::copy("ZIP code"), "99950").type(Journey::copy("Security code"), "123");
    j.click(Journey::copy("Edit")).waitFor(Journey::copy("Street address"));
    j.type(Journey::copy("Street address"), "2417 Tongass Ave");
    j.type(Journey::copy("City"), "Ketchikan").click("NY").waitFor(done).click("AK").click(done);
    j.type(Journey::copy("ZIP code"), "99950");
    j.click(next).waitFor(Journey::copy("Card number"));
    j.click(next).waitFor(Journey::copy("The billing address could not be verified."));
    j.shot("billing-address-refused");
    const auto refused = j.sandbox().requests("POST", kPayment);
    ASSERT_FALSE(refused.empty());
    EXPECT_NE(refused.back()["body"].get<std::string>().find("99950"), std::string::npos) << refused.back()["body"];

    // OK keeps the card's form; its billing address corrected to the account's own in Springfield, the
    // order is placed.
    j.click(Journey::word("OK")).waitFor(Journey::copy("Card number"));
    j.click(Journey::copy("Edit")).waitFor(Journey::copy("Street address"));
    j.type(Journey::copy("Street address"), "100 N 5th St");
    j.type(Journey::copy("City"), "Springfield").click("AK").waitFor(done).click("IL").click(done);
    j.type(Journey::copy("ZIP code"), "62701");
    j.click(next).waitFor(Journey::copy("Card number"));
    j.type(Journey::copy("ZIP code"), "62701");
    j.click(next).waitFor(Journey::copy("Place order"));
    j.scrollToEnd().waitFor("$967.35");
    // The gateway takes the order, but its answer comes back unreadable (a
    // fault of the Sandbox's control): the window says the order was placed,
    // and its OK ends the flow at the Shop's root, as a confirmation's does.
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "POST"}, {"path", kConfirmRoute}, {"malformed", true},
                                               {"afterChange", true}, {"times", 1}}));
    j.doubleClick(Journey::copy("Place order"));
    j.waitFor(Journey::word("Sales.Order.PlacedNoConfirmation"));
    EXPECT_EQ(j.sandbox().requests("POST", kConfirm).size(), 1u);
    j.shot("placed-without-confirmation");
    j.click(Journey::word("OK")).waitFor(Journey::copy("Browse devices"));

    // The line's upgrade is in progress: the line is not offered for another.
    j.clickInert(Journey::copy("Phones"), "the Shop shows the phones first").click(Journey::copy("All phones"));
    j.waitFor(Journey::copy("Upgrade in progress"));
    EXPECT_TRUE(j.showsAbove(Journey::copy("Upgrade in progress"), "Alex's phone"));
    j.shot("upgrade-in-progress");
    j.clickInert("Alex's phone", "a line whose upgrade is in progress takes no second one");
    const auto cart = j.sandbox().document(kOwnerAccount, "cart");
    EXPECT_TRUE(!cart || !cart->contains("packages") || (*cart)["packages"].empty()) << "nothing in the cart";
}

INSTANTIATE_TEST_SUITE_P(, SeattleUpgradeJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace seattle_upgrade_journey
