#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace keyboard_payment_journey {

using journeys::Journey;

// Alex uses the keyboard alone once the window is open: the first run, the
// sign-in from the menu, then a payment of the bill from the Billing tab to
// its confirmation.
TEST(KeyboardPaymentJourney, AlexPaysTheBillWithTheKeyboardAlone) {
    Journey j;
    j.launch();
    // Each page of the first run is answered with its Continue; the tab bar ends it.
    j.answerTheFirstRunByKeys();
    j.waitFor("Dashboard");
    j.shot("dashboard");

    j.tabTo("Profile and menu").press("Return").waitFor("Sign in");
    j.tabTo("Sign in").press("Return").waitFor("User name");
    j.tabTo("User name").typeKeys("owner1");
    j.tabTo("Password").typeKeys(Journey::passwordOf("owner1"));
    j.tabTo("Sign in").press("Return").waitFor("Hi, Alex");

    j.tabTo("Billing").press("space").waitFor("Your total due");
    j.tabTo("Make a payment").press("Return").waitFor("Next");
    j.shot("payment");
    // The stored card is the payment's method; Next opens the review sheet.
    EXPECT_TRUE(j.shows("Everyday card"));
    j.tabTo("Next").press("Return").waitFor("Review your payment");
    j.tabTo("Authorize");
    j.shot("review-authorize-focused");
    EXPECT_TRUE(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").empty()) << "nothing paid yet";
    j.press("Return").waitFor("Your payment was received.");
    j.shot("confirmation");
    EXPECT_TRUE(j.shows("$182.45"));
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").size(), 1u);
}

} // namespace keyboard_payment_journey
