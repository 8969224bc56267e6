#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownTexts.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace billing_banner_journey {

using journeys::Journey;

class BillingBannerJourney : public journeys::DesktopLanguage {};

// The phone's own session shows the account's banners: the Dashboard's opens
// its page, and Billing's says the bill is ready. Alex signs in on the phone,
// pays the bill with the stored card and signs out: the phone's session,
// which read the banner before, now thanks for the payment as Alex's did, and
// no longer says the bill is waiting: what the phone's session had kept of
// the account went with the payment. The desktop speaks English or Spanish.
TEST_P(BillingBannerJourney, AfterAlexPaysAndSignsOutThePhonesSessionShowsThePayment) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string billing = word("Tab.Billing");
    const std::string ready = Journey::copy("Your bill is ready");
    const std::string thanks = journeys::ShownTexts::copyWith("Thank you for your payment of {}", {"$182.45"});
    const std::string greeting = Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"});
    const std::string signOut = word("Overflow.Logout");
    const std::string upgradeDay = Journey::copy("Upgrade day is here");
    Journey j;
    j.launch().answerTheFirstRun();
    // The Dashboard's own banner opens its page; Back returns to it.
    j.click(upgradeDay).waitForWebPage(upgradeDay);
    j.click(word("Back")).waitFor(upgradeDay);
    j.click(billing).waitFor(ready);
    j.shot("the-phones-banner");
    j.click(word("Tab.Dashboard"));
    j.signInFromTheMenu("owner1", greeting);

    j.click(billing).waitFor(word("Billing.Summary.YourTotalDue"));
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Next"));
    // Every character a keyboard types, into the amount: it keeps an amount,
    // its digits and no other character.
    j.type(word("Billing.PaymentAmount.Label"), Journey::everyPrintableCharacter());
    const std::string kept = j.focusedFieldText();
    EXPECT_TRUE(std::regex_match(kept, std::regex(R"(\$?[0-9,]*[0-9](\.[0-9]{1,2})?)"))) << kept;
    j.type(word("Billing.PaymentAmount.Label"), "182.45");
    j.click(word("Next")).waitFor(word("Billing.QuickPay.Title"));
    j.click(word("Billing.QuickPay.Authorize")).waitFor(word("Payment.Confirmation.Success"));
    ASSERT_EQ(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").size(), 1u);
    j.click(word("Payment.Confirmation.OK")).waitFor(thanks);

    j.click(word("Tab.Dashboard")).waitFor(greeting);
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility")).click(signOut);
    j.click(signOut).waitGone(word("SignOut.AlertMsg"));
    j.click(billing).waitFor(thanks).waitFor(word("Billing.Summary.YoureAllSet"));
    j.shot("the-phones-banner-after-the-payment");
    EXPECT_FALSE(j.shows(ready));
}

INSTANTIATE_TEST_SUITE_P(, BillingBannerJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace billing_banner_journey
