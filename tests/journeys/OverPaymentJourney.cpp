#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace over_payment_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

class OverPaymentJourney : public journeys::DesktopLanguage {};

// Alex pays $200.00 against a bill of $182.45 with the stored card; the
// $17.55 over stays on the account and the Dashboard's bill card tells of it
// as a credit for the next bill. The desktop speaks English or Spanish.
TEST_P(OverPaymentJourney, AlexPaysMoreThanTheBillAndSeesTheCreditOnTheBillCard) {
    const auto word = [](const char* key) { return Journey::word(key); };
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.YourTotalDue"));
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Next"));
    // The field is found by its caption, which stays over the amount it holds.
    j.type(word("Billing.PaymentAmount.Label"), "200.00").waitFor("200.00");
    EXPECT_TRUE(j.showsAbove(word("Billing.PaymentAmount.Label"), "200.00"));
    j.shot("amount");
    // Next warns that the amount is over the total due; Continue goes on.
    j.click(word("Next")).waitForContaining(word("EditPayment.TotalDueWarningMessage"));
    j.shot("over-payment-warning");
    j.click(word("Continue")).waitFor(word("Billing.QuickPay.Title"));
    j.click(word("Billing.QuickPay.Authorize")).waitFor(word("Payment.Confirmation.Success"));
    j.shot("confirmation");
    EXPECT_TRUE(j.shows("$200.00"));
    const auto payments = j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(payments[0]["body"].get<std::string>().find("200"), std::string::npos) << payments[0]["body"];

    // The account holds the $17.55 as a balance below zero, nothing due.
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    const auto& status = (*billing)["financialStatus"];
    EXPECT_EQ(status.value("totalDue", -1.0), 0.0) << status;
    EXPECT_LT(std::abs(status.value("arBalance", 0.0) - -17.55), 0.005) << status;

    j.click(word("Payment.Confirmation.OK")).waitFor(word("Billing.Summary.YoureAllSet"));
    j.click(word("Tab.Dashboard")).waitForContaining(Journey::wordWith("Billing.Summary.CreditsAvailable", {"$17.55"}));
    j.shot("dashboard-credit");
}

INSTANTIATE_TEST_SUITE_P(, OverPaymentJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace over_payment_journey
