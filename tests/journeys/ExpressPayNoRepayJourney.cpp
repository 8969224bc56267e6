#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace express_pay_no_repay_journey {

using journeys::Journey;

constexpr const char* kPaymentRoute = "/api/digital/pay/accounts/{accountId}/payment";
constexpr const char* kPastPaymentsRoute = "/api/digital/pay/accounts/{accountId}/past-payments";
constexpr const char* kPayments = "/api/digital/pay/accounts/*/payment";

class ExpressPayNoRepayJourney : public journeys::DesktopLanguage {};

// Jordan, the user of a line, pays $30.00 by card with express pay. The
// Sandbox takes the payment but its answer is lost with the connection, and
// the payments on record cannot be read at first: the form says nobody knows
// whether it went through, when it was sent and that it may still go through;
// the entry says so too, and its form asks before a second payment (Not now
// sends nothing), until the payments are read and tell that this one went
// through. One payment is sent. The desktop speaks English or Spanish.
TEST_P(ExpressPayNoRepayJourney, APaymentWhoseAnswerIsLostIsNotOfferedAgainUntilItsOutcomeIsTold) {
    const std::string myAccount = Journey::word("Dashboard.DUPersonalizedTitle");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("device1", myAccount);

    const auto payBill = Journey::word("Billing.Title");
    j.click(Journey::word("Tab.Billing")).waitFor(payBill);
    j.click(payBill).waitFor(Journey::word("NameOnCard.title"));
    j.type(Journey::word("Billing.PaymentAmount.Label"), "30.00");
    // Every character a keyboard types, into each field of the card: each
    // keeps only what it takes (a name's letters, blanks, "'", "-" and ".";
    // the digits of a number, a ZIP code and a security code, as many as they hold).
    const std::string typed = Journey::everyPrintableCharacter();
    const auto keeps = [&](const std::string& field, const std::string& allowed, const std::string& expected) {
        j.type(field, typed);
        const std::string kept = j.focusedFieldText();
        EXPECT_EQ(kept.find_first_not_of(allowed), std::string::npos) << field << ": " << kept;
        if (!expected.empty()) {
            std::string held;
            for (char c : kept) {
                if (expected.find(c) != std::string::npos) held += c;
            }
            EXPECT_EQ(held, expected) << field << ": " << kept;
        }
    };
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    keeps(Journey::word("NameOnCard.title"), letters + " '-.\xC3\xB1\xC3\xA1", letters);
    keeps(Journey::word("Credit.details"), "0123456789 ", "0123456789");
    keeps(Journey::word("ZIP"), "0123456789", "01234");
    keeps(Journey::word("Cvv.Title"), "0123456789", "");
    j.typeCard("Jordan Tester", "5555 5555 5555 4444", 10, "2030", "60657", "846");
    // What each field holds is read under its caption.
    EXPECT_TRUE(j.showsAbove(Journey::word("NameOnCard.title"), "Jordan Tester"));
    EXPECT_TRUE(j.showsAbove(Journey::word("Billing.ExpirationDate.Label"), "10/30"));
    EXPECT_TRUE(j.showsAbove(Journey::word("ZIP"), "60657"));
    j.shot("card-form");

    // The payment is stored, then its connection closes.
    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "POST"}, {"path", kPaymentRoute}, {"dropConnection", true}, {"times", 1}}));
    j.click(Journey::word("Continue")).waitFor(Journey::word("Billing.QuickPay.Authorize"));
    const auto open = Journey::word("Billing.OpenPayment.Open");
    const auto unknown = open.substr(0, open.find("%@")) + "$30.00";
    j.click(Journey::word("Billing.QuickPay.Authorize")).waitForContaining(unknown, 60);
    j.shot("outcome-unknown");

    // The payments on record cannot be read for a while: the entry, its form
    // and the entry once more. Back on the entry, it says the payment may
    // still go through, and its form asks first.
    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "GET"}, {"path", kPastPaymentsRoute}, {"status", 503}, {"times", 3}}));
    const auto checking = Journey::word("ExpressPay.OutcomeUnknown.Checking");
    j.click(Journey::word("OK")).waitFor(checking);
    j.click(payBill).waitFor(Journey::word("Billing.OpenPayment.Choice.Title"));
    j.shot("pay-again-asked");
    j.click(Journey::word("Billing.OpenPayment.NotNow")).waitFor(checking);

    // On the Dashboard the payments answer: it tells that the payment went
    // through, with its confirmation number, and express pay offers a payment again.
    const auto made = Journey::word("Billing.OpenPayment.Made");
    j.click(Journey::word("Tab.Dashboard")).waitForContaining(made.substr(0, made.find("%@")) + "$30.00");
    j.shot("payment-told");
    j.click(Journey::word("OK")).waitFor(myAccount);
    j.click(Journey::word("Tab.Billing")).waitFor(Journey::word("ExpressPay.OneTimePayment.Description"));
    EXPECT_EQ(j.sandbox().requests("POST", kPayments).size(), 1u) << "one payment sent";
}

INSTANTIATE_TEST_SUITE_P(, ExpressPayNoRepayJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace express_pay_no_repay_journey
