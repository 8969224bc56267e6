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

// The user of a line pays $50.00 by express pay with the desktop's wallet; the
// payment's answer is held past the program's time-out, so nobody knows
// whether it went through: the form says so, one payment was sent, and back on
// express pay what became of it is told before another may be made. The Dashboard the user lands on offers no button without a name. The
// desktop speaks English or Spanish.
TEST_P(ExpressWalletJourney, AnExpressWalletPaymentOfUnknownOutcomeIsSentOnceAndTold) {
    const auto word = [](const char* key) { return Journey::word(key); };
    setenv("VELTRO_SIMULATED_WALLET", "visa,mastercard", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("device1", word("Dashboard.DUPersonalizedTitle"));

    // The Sandbox takes the payment and holds its answer for ten minutes.
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "POST"},
                                               {"path", "/api/digital/pay/accounts/{accountId}/payment"},
                                               {"delayMs", 10 * 60 * 1000},
                                               {"times", 1}}));

    j.click(word("Tab.Billing")).waitFor(word("ExpressPay.OneTimePayment.Description"));
    j.click(word("Billing.Title")).waitFor(word("ApplePay.Title"));
    j.click(word("ApplePay.Title")).waitFor(word("Billing.PaymentAmount.Label"));
    j.type(word("Billing.PaymentAmount.Label"), "50.00");
    j.click(word("Continue")).click(Journey::wordWith("Pay with %@", {"Visa"})).waitFor(word("Processing"));
    // The program gives the answer 45 seconds; the wallet's sheet then closes
    // on a payment it could not complete, and the form tells why.
    j.waitFor(word("Payment not completed"), 120);
    j.click(word("Cancel")).waitFor(word("Billing.MakePayment.OutcomeOpen"));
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

    // OK: express pay asks the account's payments and tells that this one
    // went through, with its confirmation number, then offers to pay again.
    j.click(word("OK"));
    const auto made = word("Billing.OpenPayment.Made");
    j.waitForContaining(made.substr(0, made.find("%@")) + "$50.00");
    j.waitForContaining(confirmation);
    j.shot("payment-told");
    j.click(word("OK")).waitFor(word("Billing.Title"));
    EXPECT_EQ(j.sandbox().requests("POST", kPayments).size(), 1u) << "nothing is sent again";
}

INSTANTIATE_TEST_SUITE_P(, ExpressWalletJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace express_wallet_journey
