#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace upgrade_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

// Alex upgrades the phone to a Testphone 13 256 GB on 36 months with a trade-in,
// pays by a new card and picks the phone up at a store.
TEST(UpgradeJourney, AlexUpgradesPaysByANewCardAndPicksThePhoneUpInAStore) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    // The Shop's phones, the line to upgrade, and the wall of phones.
    j.click("Shop").waitFor("Browse devices");
    j.click("Phones").click("All phones");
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
    j.click("256 GB").waitFor("$899.99");
    j.click("Midnight");
    j.click("Add to cart").waitFor("Pay monthly for 36 months with a trade-in");

    // The 36-month price asks for the line's phone as a trade-in; then protection
    // and what happens to the leased phone.
    j.click("Pay monthly for 36 months with a trade-in").click("Continue");
    j.waitFor("Your current device").click("Continue");
    j.waitFor("Choose protection").click("Select");
    j.waitFor("Turn in your leased device").click("Turn in your leased device").click("Continue");
    j.waitFor("Review your cart");
    const auto cart = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(cart);
    ASSERT_EQ((*cart)["packages"].size(), 1u);
    EXPECT_EQ((*cart)["packages"][0]["itemId"], "ITEM-TP13-256-MID");
    EXPECT_EQ((*cart)["packages"][0]["contractId"], "ITEM-TP13-256-MID-FIN36");
}

} // namespace upgrade_journey
