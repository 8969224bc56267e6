#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace payment_history_journey {

using journeys::Journey;

class PaymentHistoryJourney : public journeys::DesktopLanguage {};

// Morgan holds two accounts: the program says it shows the primary one, which
// pays its bill automatically.
void signInAsMorgan(Journey& j) {
    const auto word = [](const char* key) { return Journey::word(key); };
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"));
    j.click(word("Overflow.Login")).waitFor(word("Login.Username.PlaceHolder"));
    j.type(word("Login.Username.PlaceHolder"), "multi1");
    j.type(word("Login.Password.PlaceHolder"), Journey::passwordOf("multi1"));
    j.click(word("Settings.SignIn")).waitFor(word("Account.Multiple.Ban.Error"));
    j.click(word("OK")).waitFor(Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Morgan"}));
}

// From the Billing tab, Make a payment of `amount`, all that is due, with the
// method it offers, up to the Billing tab that says nothing is left to pay.
void payAllThatIsDue(Journey& j, const std::string& amount) {
    const auto word = [](const char* key) { return Journey::word(key); };
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Next"));
    j.type(word("Billing.PaymentAmount.Label"), amount);
    j.click(word("Next")).waitFor(word("Billing.QuickPay.Title"));
    j.click(word("Billing.QuickPay.Authorize")).waitFor(word("Payment.Confirmation.Success"));
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").size(), 1u);
    j.click(word("Payment.Confirmation.OK")).waitFor(word("Billing.Summary.YoureAllSet"));
}

// Morgan opens the payment activity from the Billing tab: the automatic
// payments are marked so after their date, the cash payment is named so with
// no confirmation number to give, all in the desktop's language; Back returns
// to the Billing tab.
TEST_P(PaymentHistoryJourney, MorganReadsThePaymentsAndWhichWereAutomatic) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string totalDue = word("Billing.Summary.YourTotalDue");
    const std::string activity = Journey::copy("Payment activity");
    const std::string automatic = " (" + word("Billing.PastPayments.Autopay") + ")";
    Journey j;
    j.launch().answerTheFirstRun();
    signInAsMorgan(j);

    j.click(word("Tab.Billing")).waitFor(totalDue);
    j.click(activity).waitFor(word("Payments.ActionList.PaymentActivity"));
    j.waitForContaining(automatic).shot("the-payments").lookAcrossWidths();
    j.waitFor(word("Billing.PastPayments.CashPayment")).waitFor("N/A");
    j.click(word("Back")).waitFor(totalDue);
}

// Alex looks at the payment activity, pays the bill from the Billing tab and
// looks again: the payment just made heads the history (an answer kept from
// the first look would have shown the history without it).
TEST_P(PaymentHistoryJourney, AlexFindsThePaymentJustMadeInTheHistory) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string totalDue = word("Billing.Summary.YourTotalDue");
    const std::string activity = Journey::copy("Payment activity");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(word("Tab.Billing")).waitFor(totalDue);
    j.click(activity).waitFor("$150.00").shot("the-history-before");
    j.click(word("Back")).waitFor(totalDue);

    payAllThatIsDue(j, "182.45");

    j.click(activity).waitFor("$182.45").shot("the-history-after");
    EXPECT_TRUE(j.showsAbove("$182.45", "$150.00")) << "the newest payment heads the history";
}

// Morgan's bill is paid automatically on its due day. Morgan pays it by hand
// from the Billing tab instead: the automatic payment of that bill is gone,
// and the card names the next bill's day for it (an answer kept from before
// the payment would still have named the bill just paid).
TEST_P(PaymentHistoryJourney, MorganPaysByHandAndTheAutomaticPaymentMovesToTheNextBill) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string scheduled = word("Billing.AutoPay.Scheduled.For");
    Journey j;
    j.launch().answerTheFirstRun();
    signInAsMorgan(j);

    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.YourTotalDue")).waitForContaining(scheduled);
    const auto before = j.shownContaining(scheduled);
    ASSERT_EQ(before.size(), 1u);
    j.shot("the-automatic-payment-before");

    payAllThatIsDue(j, "95.00");
    j.waitGone(before[0]).waitForContaining(scheduled).shot("the-automatic-payment-after");
}

INSTANTIATE_TEST_SUITE_P(, PaymentHistoryJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace payment_history_journey
