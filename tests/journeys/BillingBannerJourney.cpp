#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

namespace billing_banner_journey {

using journeys::Journey;

// The phone's own session shows the account's Billing banner: the bill is
// ready. Alex signs in on the phone, pays the bill with the stored card and
// signs out: the phone's session, which read the banner before, now thanks
// for the payment as Alex's did, and no longer says the bill is waiting:
// what the phone's session had kept of the account went with the payment.
TEST(BillingBannerJourney, AfterAlexPaysAndSignsOutThePhonesSessionShowsThePayment) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.click("Billing").waitFor("Your bill is ready");
    j.shot("the-phones-banner");
    j.click("Dashboard");
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Billing").waitFor("Your total due");
    j.click("Make a payment").waitFor("Next");
    j.type("Payment amount", "182.45");
    j.click("Next").waitFor("Review your payment");
    j.click("Authorize").waitFor("Your payment was received.");
    ASSERT_EQ(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").size(), 1u);
    j.click("OK").waitFor("Thank you for your payment of $182.45");

    j.click("Dashboard").waitFor("Hi, Alex");
    j.click("Profile and menu").click("Sign out");
    j.click("Sign out").waitGone("Do you want to sign out?");
    j.click("Billing").waitFor("Thank you for your payment of $182.45").waitFor("You're all set");
    j.shot("the-phones-banner-after-the-payment");
    EXPECT_FALSE(j.shows("Your bill is ready"));
}

} // namespace billing_banner_journey
