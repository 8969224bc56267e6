#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownTexts.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace wallet_payment_journey {

using journeys::Journey;

class WalletPaymentJourney : public journeys::DesktopLanguage {};

// Alex's desktop has a wallet with a Visa and a MasterCard (the platform's
// setting); Alex pays the bill with it from the Billing tab, and Escape while
// the sheet says "Processing" does not take it away. The desktop speaks
// English or Spanish.
TEST_P(WalletPaymentJourney, AlexPaysTheBillWithTheDesktopsWallet) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const auto payWith = [](const char* network) { return Journey::wordWith("Pay with %@", {network}); };
    const std::string wallet = word("ApplePay.Title");
    setenv("VELTRO_SIMULATED_WALLET", "visa,mastercard", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.YourTotalDue"));
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Next"));
    j.click("Everyday card").waitFor(wallet);
    j.click(wallet).waitFor(word("Next"));
    // The wallet's sheet offers a card of each network both it and the bill take.
    j.click(word("Next")).waitFor(payWith("MasterCard"));
    j.click(word("Cancel")).waitGone(payWith("Visa"));
    EXPECT_TRUE(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").empty()) << "Cancel pays nothing";

    // The Sandbox holds its answer three seconds: while the sheet says
    // "Processing", Escape leaves it where it is, and its Done comes.
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "POST"},
                                               {"path", "/api/digital/pay/accounts/{accountId}/payment"},
                                               {"delayMs", 3000},
                                               {"times", 1}}));
    j.click(word("Next")).click(payWith("Visa")).waitFor(word("Processing"));
    j.press("Escape").waitFor(word("Done"));
    j.click(word("Done")).waitFor(word("Payment.Confirmation.Success"));
    EXPECT_TRUE(j.shows("$182.45"));
    EXPECT_TRUE(j.shows(wallet));
    const auto payments = j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(payments[0]["body"].get<std::string>().find("wallet-token-visa"), std::string::npos)
        << payments[0]["body"].get<std::string>();
    // The Billing tab tells of the payment.
    j.click(word("Payment.Confirmation.OK")).waitFor(word("Billing.Summary.YoureAllSet"));
    EXPECT_TRUE(j.shows(journeys::ShownTexts::copyWith("Thank you for your payment of {}", {"$182.45"})));
}

INSTANTIATE_TEST_SUITE_P(, WalletPaymentJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace wallet_payment_journey
