#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace add_a_line_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";
// A number of another carrier (Lakeside Wireless) that the new line brings.
constexpr const char* kBroughtNumber = "3125550199";

// Alex adds a line with a Testphone 13, brings a number from another carrier,
// takes a plan with protection, has the phone shipped home and pays with the
// stored card.
TEST(AddALineJourney, AlexAddsALineBringsANumberAndHasThePhoneShipped) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Shop").waitFor("Browse devices");
    j.clickInert("Phones", "the Shop shows the phones first").click("All phones");
    j.click("Add new phone").waitFor("Testphone 13");
    j.click("Testphone 13").waitFor("Add to cart");
    j.click("Add to cart").waitFor("Bring your number");
    j.click("Pay monthly for 24 months").click("Continue");

    // The plans, one plan's details, and protection kept after a look at going without.
    j.waitFor("Unlimited Start");
    j.clickNth("Plan details", 1).waitFor("Select and continue");
    j.click("Select and continue").waitFor("Choose protection");
    j.click("No protection").waitFor("Keep protection");
    j.click("Keep protection").waitFor("Review your cart");
    auto cart = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(cart);
    ASSERT_EQ((*cart)["packages"].size(), 1u);
    EXPECT_EQ((*cart)["packages"][0]["packageType"], "GROSS_ADD");
    EXPECT_EQ((*cart)["packages"][0]["planSOCSKU"], "UNLPLUS");
    // The plan came with Carapex Basic; the protection kept takes its place, so
    // the line holds one protection and the month is the price list's: 24
    // installments of $33.34, Unlimited Plus at $80.00 less $10.00, the kept
    // protection's $15.00, less the $5.00 device credit: $113.34.
    EXPECT_EQ((*cart)["packages"][0]["services"], nlohmann::json::array({"CPXPLUS"})) << (*cart)["packages"][0];
    j.waitFor("$113.34");

    // The new line brings its number.
    j.click("Checkout").waitFor("Get a new number");
    j.click("Bring your number").type("Phone number", kBroughtNumber).click("Continue");
    j.waitFor("Recommended");
    const auto setUps = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/number-setup");
    ASSERT_EQ(setUps.size(), 1u);
    EXPECT_NE(setUps[0]["body"].get<std::string>().find(kBroughtNumber), std::string::npos) << "the server gets the number";
    EXPECT_EQ(j.applicationLog().find(kBroughtNumber), std::string::npos) << "the brought number is masked in the log";

    // The financing offer, the personal information, and the phone shipped home.
    j.click("Continue").waitFor("Billing address");
    j.click("Continue").waitFor("Standard shipping");
    j.click("Express shipping").click("Standard shipping");
    j.click("Continue").waitFor("Place order");
    const auto shippings = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/shipping");
    ASSERT_FALSE(shippings.empty());
    EXPECT_NE(shippings.back()["body"].get<std::string>().find("STANDARD"), std::string::npos) << shippings.back()["body"];

    // The stored card pays once its security code is typed.
    j.type("Security code", "123");
    j.scrollToEnd().shot("terms");
    EXPECT_FALSE(j.shownContaining("installment purchase agreement for Testphone 13").empty())
        << "the new line's agreement names its phone";
    j.click("Place order");
    j.waitForContaining("ORD-");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
    j.scrollToEnd().click("OK").waitFor("Browse devices");
    const auto emptied = j.sandbox().document(kOwnerAccount, "cart");
    EXPECT_TRUE(!emptied || !emptied->contains("packages") || (*emptied)["packages"].empty()) << "the cart is empty";
}

} // namespace add_a_line_journey
