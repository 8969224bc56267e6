#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace upgrade_journey {

using journeys::Journey;
using journeys::SandboxProcess;

constexpr const char* kOwnerAccount = "100000001";

// Alex upgrades the phone to a Testphone 13 256 GB on 36 months with a trade-in,
// pays by a new card and picks the phone up at a store.
TEST(UpgradeJourney, AlexUpgradesPaysByANewCardAndPicksThePhoneUpInAStore) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    // The Shop's phones, the line to upgrade, and the wall of phones.
    j.click("Shop").waitFor("Browse devices");
    j.clickInert("Phones", "the Shop shows the phones first").click("All phones");
    j.click("Alex's phone").waitFor("Testphone 13");
    // A sort reorders the cards at once; a filter loads them again.
    j.click("Featured").click("Lowest monthly payment").waitFor("Lowest monthly payment");
    EXPECT_TRUE(j.showsAbove("Testphone 13", "Testphone 12")) << "$22.23 a month before $25.00";
    j.click("All phones").click("New arrivals").waitFor("No devices match your filters.");
    j.click("New arrivals").click("All phones").waitFor("Testphone 13");

    // The device page, its reviews in the in-app web page, storage and colour.
    j.click("Testphone 13").waitFor("Add to cart");
    j.click("(87 Reviews)").waitForWebPage("Reviews");
    j.click("Back").waitFor("Add to cart");
    // The page leads with the price the wall showed: the lowest monthly payment.
    j.click("256 GB").waitFor("$25.00");
    j.clickInert("Midnight", "the page shows Midnight first");
    j.click("Add to cart").waitFor("Pay monthly for 36 months with a trade-in");

    // The price the wall and the page showed, 36 months with a trade-in, comes
    // chosen; it asks for the line's phone as a trade-in; then protection and
    // what happens to the leased phone.
    j.click("Continue");
    j.waitFor("Your current device").click("Continue");
    j.waitFor("Choose protection").click("Select");
    j.waitFor("Turn in your leased device");
    // An option's details close by their OK, by Return and by Escape.
    j.alertClosesBy("Learn more", {"OK", "Return", "Escape"});
    j.click("Turn in your leased device").click("Continue");
    j.waitFor("Review your cart");
    const auto cart = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(cart);
    ASSERT_EQ((*cart)["packages"].size(), 1u);
    EXPECT_EQ((*cart)["packages"][0]["itemId"], "ITEM-TP13-256-MID");
    EXPECT_EQ((*cart)["packages"][0]["contractId"], "ITEM-TP13-256-MID-FIN36");

    // The cart's details, and the cart again from the bar's Cart icon on the Dashboard.
    j.click("Details").waitFor("Cart details");
    j.click("Back").waitFor("Review your cart");
    j.click("Cancel").waitFor("Browse devices");
    j.click("Dashboard").waitFor("Hi, Alex");
    j.click("Cart").waitFor("Review your cart");
    j.waitFor("Testphone 13");

    // The checkout: the preselected financing offer, the personal information
    // as it stands, and a pickup at the Lakeview store found by name and by ZIP code.
    j.click("Checkout").waitFor("Recommended");
    j.click("Continue").waitFor("Billing address");
    j.click("Continue").waitFor("Pick up in a store");
    // The store near the buyer's ZIP code that has the phone comes chosen; the person looks for it again.
    j.click("Pick up in a store").waitFor("Veltro Lakeview").click("Change store");
    j.type("City, address or ZIP code", "Lakeview").press("Return").waitFor("Veltro Lakeview");
    j.type("City, address or ZIP code", "60613").press("Return").waitFor("1.0 mi.");
    // Found again, it is the store already chosen; Cancel keeps it.
    j.click("Veltro Lakeview").waitFor("Store selected");
    j.click("Cancel").waitFor("Pickup day").click(SandboxProcess::shownDay(1)).click("9:30 AM");
    j.click("Continue").waitFor("Place order");
    const auto sections = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(sections);
    for (const char* section : {"HC_OFFERS_INFO", "CONTACT_INFO", "DELIVERY_INFO"}) {
        const auto& complete = (*sections)["complete"];
        EXPECT_NE(std::find(complete.begin(), complete.end(), section), complete.end()) << section;
    }

    // A new card, typed, with its billing address in Chicago.
    j.scrollToEnd().clickNth("Edit", 2).waitFor("Add a payment method");
    j.click("Add a payment method").waitFor("Card number");
    j.type("Name on card", "Alex Tester");
    j.type("Card number", "4111 1111 1111 1111");
    j.click("Expiration date").waitFor("Done");
    j.click("September").click("2029").click("Done");
    j.type("ZIP code", "60613").type("Security code", "123");
    j.click("Edit").waitFor("Street address");
    j.type("Street address", "1200 W Addison St").type("Apt, suite or unit", "Apt 3");
    j.type("City", "Chicago").click("NY").waitFor("Done").click("IL").click("Done");
    j.type("ZIP code", "60613");
    j.click("Continue").waitFor("Card number");
    j.click("Continue").waitFor("09/29");
    EXPECT_FALSE(j.shownContaining("1200 W Addison St Apt 3").empty()) << "the summary pays with the card just added";

    // Placing the order accepts its terms; a double click confirms it once.
    j.scrollToEnd().doubleClick("Place order");
    j.waitForContaining("ORD-");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
    const auto payment = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/payment");
    ASSERT_EQ(payment.size(), 1u);
    EXPECT_NE(payment[0]["body"].get<std::string>().find("Addison"), std::string::npos) << "paid with the new card";
    j.shot("confirmation");
    // OK ends the flow at the root of the tab the cart was opened from.
    j.scrollToEnd().click("OK").waitFor("Hi, Alex");
    const auto emptied = j.sandbox().document(kOwnerAccount, "cart");
    EXPECT_TRUE(!emptied || !emptied->contains("packages") || (*emptied)["packages"].empty()) << "the cart is empty";
    EXPECT_EQ(j.applicationLog().find("4111111111111111"), std::string::npos) << "the card number is never logged";
}

} // namespace upgrade_journey
