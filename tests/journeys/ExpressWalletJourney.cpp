#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace express_wallet_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kPayments = "/api/digital/pay/accounts/*/payment";

class ExpressWalletJourney : public journeys::DesktopLanguage {};

// The user of a line pays $50.00 from the Dashboard's "Pay bill" with the
// desktop's wallet; the Sandbox takes the payment, holds its answer five
// seconds and then closes the connection instead. While the sheet says
// "Processing", neither Escape nor the window's close takes it away; then the
// sheet says nobody knows whether it went through, its buttons off (saying
// why), and the form tells when it was sent and that it may still go through.
// Back on the Dashboard the account's payments are asked, and it tells that
// the payment went through, with its confirmation number, before a second try
// at "Pay bill" is offered; one payment was sent. The desktop speaks English
// or Spanish.
TEST_P(ExpressWalletJourney, AnExpressWalletPaymentOfUnknownOutcomeIsSentOnceAndTold) {
    const auto word = [](const char* key) { return Journey::word(key); };
    setenv("VELTRO_SIMULATED_WALLET", "visa,mastercard", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    const auto myAccount = word("Dashboard.DUPersonalizedTitle");
    j.signInFromTheMenu("device1", myAccount);

    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "POST"},
                                               {"path", "/api/digital/pay/accounts/{accountId}/payment"},
                                               {"delayMs", 5 * 1000},
                                               {"dropConnection", true},
                                               {"times", 1}}));

    const auto payBill = word("Billing.Title");
    const auto payWithVisa = Journey::wordWith("Pay with %@", {"Visa"});
    j.click(payBill).waitFor(word("ApplePay.Title"));
    j.click(word("ApplePay.Title")).waitFor(word("Billing.PaymentAmount.Label"));
    j.type(word("Billing.PaymentAmount.Label"), "50.00");
    j.click(word("Continue")).click(payWithVisa).waitFor(word("Processing"));
    // While it says "Processing" the sheet stays, by Escape and by the
    // window's own close (the sweep after each fails a program that ended).
    j.press("Escape").closeWindow();
    j.shot("processing-stays");
    // The answer is lost: the wallet's sheet says nobody knows whether it went
    // through, and its pay buttons are off; the form tells why.
    j.waitFor(word("Wallet.OutcomeUnknown"), 60);
    j.waitForDisabled(payWithVisa);
    j.shot("sheet-says-why");
    const auto open = word("Billing.OpenPayment.Open");
    j.click(word("Cancel")).waitForContaining(open.substr(0, open.find("%@")) + "$50.00");
    j.shot("outcome-unknown");
    const auto payments = j.sandbox().requests("POST", kPayments);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(payments[0]["body"].get<std::string>().find("wallet-token-visa"), std::string::npos)
        << payments[0]["body"];

    // The Sandbox took it: $182.45 due less the $50.00 is $132.45.
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    EXPECT_LT(std::abs((*billing)["financialStatus"].value("totalDue", 0.0) - 132.45), 0.005)
        << (*billing)["financialStatus"];
    const auto& newest = (*billing)["pastPayments"][0];
    EXPECT_LT(std::abs(newest.value("amount", 0.0) - 50.0), 0.005) << newest;
    const auto confirmation = newest.value("confirmationNumber", "");

    // OK: back on the Dashboard, which asks the account's payments and tells
    // that this one went through, with its confirmation number.
    j.click(word("OK"));
    const auto made = word("Billing.OpenPayment.Made");
    j.waitForContaining(made.substr(0, made.find("%@")) + "$50.00");
    j.waitForContaining(confirmation);
    j.shot("payment-told");
    // The second try at "Pay bill" comes after that, and sends nothing by itself.
    j.click(word("OK")).waitFor(myAccount);
    j.click(payBill).waitFor(word("ApplePay.Title"));
    j.click(word("Cancel")).waitFor(payBill);
    EXPECT_EQ(j.sandbox().requests("POST", kPayments).size(), 1u) << "nothing is sent again";
}

INSTANTIATE_TEST_SUITE_P(, ExpressWalletJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace express_wallet_journey
