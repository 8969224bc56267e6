#include "tests/journeys/support/Journey.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace express_wallet_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kPayments = "/api/digital/pay/accounts/*/payment";

// The user of a line pays $50.00 by express pay with the desktop's wallet; the
// payment's answer is held past the program's time-out, so nobody knows
// whether it went through: the form says so, one payment was sent, and back on
// express pay the latest payment on the account is told before another may be
// made. The Dashboard the user lands on offers no button without a name.
TEST(ExpressWalletJourney, AnExpressWalletPaymentOfUnknownOutcomeIsSentOnceAndTold) {
    setenv("VELTRO_SIMULATED_WALLET", "visa,mastercard", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("device1", "My account");

    // The Sandbox takes the payment and holds its answer for ten minutes.
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "POST"},
                                               {"path", "/api/digital/pay/accounts/{accountId}/payment"},
                                               {"delayMs", 10 * 60 * 1000},
                                               {"times", 1}}));

    j.click("Billing").waitFor(Journey::word("ExpressPay.OneTimePayment.Description"));
    j.click(Journey::word("Billing.Title")).waitFor(Journey::word("ApplePay.Title"));
    j.click(Journey::word("ApplePay.Title")).waitFor("Payment amount");
    j.type("Payment amount", "50.00");
    j.click("Continue").click("Pay with Visa").waitFor("Processing");
    // The program gives the answer 45 seconds; the wallet's sheet then closes
    // on a payment it could not complete, and the form tells why.
    j.waitFor("Payment not completed", 120);
    j.click("Cancel").waitFor(Journey::word("Billing.MakePayment.OutcomeUnknown"));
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

    // OK: express pay tells the latest payment on the account, then offers to pay again.
    j.click(Journey::word("Ok"));
    j.waitForContaining("The latest payment on your account: $50.00");
    j.waitForContaining(confirmation);
    j.shot("latest-payment-told");
    j.waitFor(Journey::word("Billing.Title"));
    EXPECT_EQ(j.sandbox().requests("POST", kPayments).size(), 1u) << "nothing is sent again";
}

} // namespace express_wallet_journey
