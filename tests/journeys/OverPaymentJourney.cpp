#include "tests/journeys/support/Journey.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace over_payment_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

// Alex pays $200.00 against a bill of $182.45 with the stored card; the
// $17.55 over stays on the account and the Dashboard's bill card tells of it
// as a credit for the next bill.
TEST(OverPaymentJourney, AlexPaysMoreThanTheBillAndSeesTheCreditOnTheBillCard) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Billing").waitFor("Your total due");
    j.click("Make a payment").waitFor("Next");
    j.type("Payment amount", "200.00");
    // Next warns that the amount is over the total due; Continue goes on.
    j.click("Next").waitForContaining("The amount over will be a credit on your next bill.");
    j.shot("over-payment-warning");
    j.click("Continue").waitFor("Review your payment");
    j.click("Authorize").waitFor("Your payment was received.");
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

    j.click("OK").waitFor("You're all set");
    j.click("Dashboard").waitForContaining("$17.55 credit available");
    j.shot("dashboard-credit");
}

} // namespace over_payment_journey
