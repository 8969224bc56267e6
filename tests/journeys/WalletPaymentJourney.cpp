#include "tests/journeys/support/Journey.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace wallet_payment_journey {

using journeys::Journey;

// Alex's desktop has a wallet with a Visa and a MasterCard (the platform's
// setting); Alex pays the bill with it from the Billing tab.
TEST(WalletPaymentJourney, AlexPaysTheBillWithTheDesktopsWallet) {
    setenv("VELTRO_SIMULATED_WALLET", "visa,mastercard", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Billing").waitFor("Your total due");
    j.click("Make a payment").waitFor("Next");
    j.click("Everyday card").waitFor("Mobile wallet");
    j.click("Mobile wallet").waitFor("Next");
    // The wallet's sheet offers a card of each network both it and the bill take.
    j.click("Next").waitFor("Pay with MasterCard");
    j.click("Cancel").waitGone("Pay with Visa");
    EXPECT_TRUE(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").empty()) << "Cancel pays nothing";

    j.click("Next").click("Pay with Visa").waitFor("Done");
    j.click("Done").waitFor("Your payment was received.");
    EXPECT_TRUE(j.shows("$182.45"));
    EXPECT_TRUE(j.shows("Mobile wallet"));
    const auto payments = j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(payments[0]["body"].get<std::string>().find("wallet-token-visa"), std::string::npos)
        << payments[0]["body"].get<std::string>();
    // The Billing tab tells of the payment.
    j.click("OK").waitFor("You're all set");
    EXPECT_TRUE(j.shows("Thank you for your payment of $182.45"));
}

} // namespace wallet_payment_journey
