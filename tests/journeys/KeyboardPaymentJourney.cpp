#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace keyboard_payment_journey {

using journeys::Journey;

class KeyboardPaymentJourney : public journeys::DesktopLanguage {};

// Alex uses the keyboard alone once the window is open: the first run, the
// sign-in from the menu, a look at the bill and back, then a payment of the
// bill from the Billing tab to its confirmation. The desktop speaks English or Spanish.
TEST_P(KeyboardPaymentJourney, AlexPaysTheBillWithTheKeyboardAlone) {
    const auto word = [](const char* key) { return Journey::word(key); };
    Journey j;
    j.launch();
    // Each page of the first run is answered with its Continue; the tab bar ends it.
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.shot("dashboard");

    j.signInFromTheMenuByKeys("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.tabTo(word("Tab.Billing")).press("space").waitFor(word("Billing.Summary.YourTotalDue"));
    // The bill, and Escape back from it to its row: Return there opens it again.
    j.tabTo(Journey::copy("View your bill")).press("Return").waitForDocumentPage();
    j.press("Escape").waitFor(word("Billing.Summary.YourTotalDue"));
    j.press("Return").waitForDocumentPage();
    j.press("Escape").waitFor(word("Billing.Summary.YourTotalDue"));
    j.tabTo(word("Billing.Summary.MakePayment")).press("Return").waitFor(word("Next"));
    j.shot("payment");
    // The screen opens with its amount field, whose editing only the person
    // begins: the first focus is the screen's first control, Back. Tab reads
    // the bar left to right, the chat button first and the menu at the bar's
    // right end, though the chat button beside the menu starts higher.
    j.focusIsOn(word("Back"));
    const auto accessibility = [](const char* key) { return Journey::word(key, "LocalizableAccessibility"); };
    j.nextTabStopIs(accessibility("Accessibility.NavBarChatIcon.Lbl"))
        .nextTabStopIs(accessibility("Accessibility.NavBarOVerflowIcon.Lbl"))
        .nextTabStopIs(accessibility("Accessibility.NavBarChatIcon.Lbl"), true);
    // The stored card is the payment's method; Next opens the review sheet.
    EXPECT_TRUE(j.shows("Everyday card"));
    j.tabTo(word("Next")).press("Return").waitFor(word("Billing.QuickPay.Title"));
    j.tabTo(word("Billing.QuickPay.Authorize"));
    j.shot("review-authorize-focused");
    EXPECT_TRUE(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").empty()) << "nothing paid yet";
    j.press("Return").waitFor(word("Payment.Confirmation.Success"));
    j.shot("confirmation");
    EXPECT_TRUE(j.shows("$182.45"));
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, KeyboardPaymentJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace keyboard_payment_journey
