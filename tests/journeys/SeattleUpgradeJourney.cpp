#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace seattle_upgrade_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kPayment = "/api/digital/inappupgrade/orders/*/payment";

// Alex upgrades the phone to a Testphone 13 bought outright and has it sent by
// express shipping to Seattle. A new card billed at 99950 is refused, its
// billing address is corrected and the order is placed, taxed at the ZIP code
// the phone goes to. A second upgrade of the same line is not offered.
TEST(SeattleUpgradeJourney, AlexShipsTheUpgradeToSeattleAndCannotUpgradeTheLineAgain) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Shop").waitFor("Browse devices");
    j.clickInert("Phones", "the Shop shows the phones first").click("All phones");
    j.click("Alex's phone").waitFor("Testphone 13");
    j.click("Testphone 13").waitFor("Add to cart");
    j.click("Add to cart").waitFor("Pay the full price");
    j.click("Pay the full price").click("Continue").waitFor("Turn in your leased device");
    j.click("Turn in your leased device").click("Continue").waitFor("Review your cart");

    // The personal information as it stands; the phone goes to Seattle by express.
    j.click("Checkout").waitFor("Billing address");
    j.click("Continue").waitFor("Standard shipping");
    j.click("Edit").waitFor("Street address");
    j.type("Street address", "1201 3rd Ave").type("Apt, suite or unit", "Suite 400");
    j.type("City", "Seattle").click("IL").waitFor("Done").click("WA").click("Done");
    j.type("ZIP code", "98101");
    j.click("Continue").waitForContaining("Seattle, WA 98101");
    // A shipping method other than the one offered first changes the total; the notice says so.
    j.click("Express shipping").click("Continue").waitFor("Shipping price changed");
    j.click("Continue").waitFor("Place order");
    const auto shipping = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/shipping");
    ASSERT_FALSE(shipping.empty());
    EXPECT_NE(shipping.back()["body"].get<std::string>().find("98101"), std::string::npos) << shipping.back()["body"];
    EXPECT_NE(shipping.back()["body"].get<std::string>().find("EXPRESS"), std::string::npos) << shipping.back()["body"];
    // Today, from the price list: the phone's $799.99 less $50.00 off when
    // upgrading is $749.99; Seattle's 10.25 % of it is $76.87 (76.873975);
    // express shipping $19.99: $749.99 + $76.87 + $19.99 = $846.85.
    j.scrollToEnd().waitFor("$846.85");
    j.shot("order-summary-seattle");

    // A new card billed in Ketchikan, 99950: its billing address is refused.
    j.clickNth("Edit", 2).waitFor("Add a payment method");
    j.click("Add a payment method").waitFor("Card number");
    j.type("Name on card", "Alex Tester");
    j.type("Card number", "4111 1111 1111 1111");
    j.click("Expiration date").waitFor("Done");
    j.click("September").click("2029").click("Done");
    j.type("ZIP code", "99950").type("Security code", "123");
    j.click("Edit").waitFor("Street address");
    j.type("Street address", "2417 Tongass Ave");
    j.type("City", "Ketchikan").click("NY").waitFor("Done").click("AK").click("Done");
    j.type("ZIP code", "99950");
    j.click("Continue").waitFor("Card number");
    j.click("Continue").waitFor("The billing address could not be verified.");
    j.shot("billing-address-refused");
    const auto refused = j.sandbox().requests("POST", kPayment);
    ASSERT_FALSE(refused.empty());
    EXPECT_NE(refused.back()["body"].get<std::string>().find("99950"), std::string::npos) << refused.back()["body"];

    // OK keeps the card's form; its billing address corrected to Chicago, the order is placed.
    j.click("OK").waitFor("Card number");
    j.click("Edit").waitFor("Street address");
    j.type("Street address", "1200 W Addison St");
    j.type("City", "Chicago").click("AK").waitFor("Done").click("IL").click("Done");
    j.type("ZIP code", "60613");
    j.click("Continue").waitFor("Card number");
    j.type("ZIP code", "60613");
    j.click("Continue").waitFor("Place order");
    j.scrollToEnd().waitFor("$846.85");
    j.doubleClick("Place order");
    j.waitForContaining("ORD-");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
    j.shot("confirmation");
    j.scrollToEnd().click("OK").waitFor("Browse devices");

    // The line's upgrade is in progress: the line is not offered for another.
    j.clickInert("Phones", "the Shop shows the phones first").click("All phones").waitFor("Upgrade in progress");
    EXPECT_TRUE(j.showsAbove("Upgrade in progress", "Alex's phone"));
    j.shot("upgrade-in-progress");
    j.clickInert("Alex's phone", "a line whose upgrade is in progress takes no second one");
    const auto cart = j.sandbox().document(kOwnerAccount, "cart");
    EXPECT_TRUE(!cart || !cart->contains("packages") || (*cart)["packages"].empty()) << "nothing in the cart";
}

} // namespace seattle_upgrade_journey
