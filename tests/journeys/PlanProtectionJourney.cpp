#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace plan_protection_journey {

using journeys::Journey;

class PlanProtectionJourney : public journeys::DesktopLanguage {};

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kProtection = "CPXPLUS";

// How often `code` is named in `text`.
size_t timesNamed(const std::string& text, const std::string& code) {
    size_t count = 0;
    for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + code.size())) ++count;
    return count;
}

// An amount as the cart shows it: "113.34".
std::string money(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// Alex adds a line on the plan that comes with device protection and keeps the
// protection when asked: the line holds it once, the cart lists its $15.00
// once and the month costs what the Sandbox's price list makes it; the wall
// of phones opens the cart from its Cart icon. The desktop speaks English or
// Spanish.
TEST_P(PlanProtectionJourney, AlexKeepsThePlansProtectionAndPaysForItOnce) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(Journey::word("Tab.Shop")).waitFor(Journey::copy("Browse devices"));
    j.click(Journey::copy("All phones"));
    j.click(Journey::copy("Add new phone")).waitFor("Testphone 13");
    j.click("Testphone 13").waitFor(Journey::copy("Add to cart"));
    j.click(Journey::copy("Add to cart")).waitFor(Journey::copy("Bring your number"));
    j.click(Journey::copy("Pay monthly for 24 months with your number")).click(Journey::word("Continue"));
    j.waitFor("Unlimited Start");
    j.click(Journey::copy("Unlimited Plus with Carapex Device Protection")).click(Journey::word("Continue"));
    j.waitFor(Journey::copy("Choose protection"));
    j.click(Journey::copy("No protection")).waitFor(Journey::copy("Keep protection"));
    j.click(Journey::copy("Keep protection")).waitFor(Journey::copy("Review your cart"));

    // The line's protection is asked for once and held once.
    const auto added = j.sandbox().requests("POST", "/api/digital/inappupgrade/carts/*/packages");
    ASSERT_EQ(added.size(), 1u);
    const auto body = added[0]["body"].get<std::string>();
    EXPECT_EQ(timesNamed(body, kProtection), 1u) << body;
    const auto cart = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(cart);
    ASSERT_EQ((*cart)["packages"].size(), 1u);
    const auto& package = (*cart)["packages"][0];
    EXPECT_EQ(package["planSOCSKU"], "UNLPLUS");
    EXPECT_EQ(package["services"], nlohmann::json::array({kProtection})) << package;

    // The month from the price list: the phone's 24 installments of $33.34,
    // Unlimited Plus at $80.00 less its $10.00 discount, the protection's
    // $15.00, less the $5.00 monthly device credit and the $10.00 credit of a
    // line that brings its number.
    j.waitFor("$" + money(33.34 + (80.00 - 10.00) + 15.00 - 5.00 - 10.00));
    j.shot("cart");
    // The link under the package reads from where the totals' texts start,
    // not pushed against its card's right edge.
    const auto link = j.shownAt(Journey::copy("Continue shopping"));
    const auto monthly = j.shownAt(Journey::copy("Monthly"));
    ASSERT_TRUE(link && monthly);
    EXPECT_NEAR(link->left(), monthly->left(), 8);
    j.click(Journey::word("Details", "LocalizableAccessibility")).waitFor(Journey::copy("Carapex Device Protection"));
    j.shot("cart-details");
    EXPECT_EQ(j.shownContaining(Journey::copy("Carapex Device Protection")).size(), 1u);
    EXPECT_EQ(j.shownContaining("$15.00").size(), 1u);

    // Back in the shop, the wall of phones shows the bar's Cart icon, which
    // opens the cart that holds the line.
    j.click(Journey::word("Back")).waitFor(Journey::copy("Review your cart"));
    j.click(Journey::word("Cancel")).waitFor(Journey::copy("Browse devices"));
    j.click(Journey::copy("All phones"));
    j.click(Journey::copy("Add new phone")).waitFor("Testphone 13");
    j.shot("phone-wall");
    j.click(Journey::word("Accessibility.NavBarCartIcon.Label", "LocalizableAccessibility"));
    j.waitFor(Journey::copy("Review your cart")).waitFor("$" + money(33.34 + (80.00 - 10.00) + 15.00 - 5.00 - 10.00));
}

INSTANTIATE_TEST_SUITE_P(, PlanProtectionJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace plan_protection_journey
