#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace checking_payment_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

class CheckingPaymentJourney : public journeys::DesktopLanguage {};

// Alex pays the bill from the household checking account: the form shows the
// checking account's terms to read, their link opens them, and the payment
// goes out once from that account. The desktop speaks English or Spanish.
TEST_P(CheckingPaymentJourney, AlexReadsTheCheckingTermsAndPaysTheBillFromTheAccount) {
    const auto word = [](const char* key) { return Journey::word(key); };
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.YourTotalDue"));
    j.click(word("Billing.Summary.MakePayment")).waitFor(word("Next"));
    // The form opens with the number of the account's primary line.
    j.waitFor("555-555-0100");
    j.shot("make-payment");
    // The bar's Chat button is drawn whole at its own size, and still is once
    // the method's chooser closed and the bar was set again: it was gone then,
    // its place in the bar 0 px wide.
    const std::string chat = Journey::word("Accessibility.NavBarChatIcon.Lbl", "LocalizableAccessibility");
    const auto chatShownWhole = [&] {
        const auto at = j.shownWholeAt(chat);
        return at && at->width() >= 25 && at->height() >= 25;
    };
    j.waitUntil(chatShownWhole, "the bar's Chat button drawn whole at its size");
    j.click("Everyday card").waitFor("Household checking");
    j.click("Household checking").waitFor(word("EditPayment.CheckingAccountTermsAndConditions"));
    j.waitUntil(chatShownWhole, "the bar's Chat button drawn whole at its size once the chooser closed");
    j.shot("checking-terms");
    j.clickContaining(word("Billing.QuickPay.TermsAndConditions"));
    j.waitFor(word("EditPayment.CheckingAccountT&Cs"));
    j.click(word("OK")).waitGone(word("EditPayment.CheckingAccountT&Cs"));

    j.click(word("Next")).waitFor(word("Billing.QuickPay.Title"));
    j.shot("review-sheet");
    j.click(word("Billing.QuickPay.Authorize")).waitFor(word("Payment.Confirmation.Success"));
    j.shot("confirmation");
    EXPECT_TRUE(j.shows("$182.45"));
    const auto payments = j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(payments[0]["body"].get<std::string>().find("PM-100000001-2"), std::string::npos)
        << payments[0]["body"];

    // The whole $182.45 due, paid from the account: nothing left, no credit
    // ($182.45 - $182.45 = $0.00), and the history's newest entry is it.
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    const auto& status = (*billing)["financialStatus"];
    EXPECT_EQ(status.value("totalDue", -1.0), 0.0) << status;
    EXPECT_LT(std::abs(status.value("arBalance", -1.0)), 0.005) << status;
    const auto& newest = (*billing)["pastPayments"][0];
    EXPECT_EQ(newest.value("nickname", ""), "Household checking") << newest;
    EXPECT_LT(std::abs(newest.value("amount", 0.0) - 182.45), 0.005) << newest;
}

INSTANTIATE_TEST_SUITE_P(, CheckingPaymentJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace checking_payment_journey
