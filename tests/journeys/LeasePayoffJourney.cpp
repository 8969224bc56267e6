#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace lease_payoff_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

class LeasePayoffJourney : public journeys::DesktopLanguage {};

std::string word(const char* key) { return Journey::word(key); }

// Alex buys out the leased Testphone 12 from its purchase options and pays
// with the stored card: the lease is closed, so the phone's agreements list
// only the Testwatch's installments, and the purchase options offer no
// installments for the phone again, only the payoff of the watch's loan, in
// the selector's place.
// The desktop speaks English or Spanish.
TEST_P(LeasePayoffJourney, AlexBuysOutTheLeasedPhoneAndTheLeaseIsClosed) {
    const std::string more = Journey::word("Accessibility.CardOverflow.Lbl", "LocalizableAccessibility");
    const std::string purchaseOptions = Journey::copy("Purchase options");
    const std::string buyOut = word("IB.PPO.Navigation.Title");
    const std::string devices = word("Dashboard.Yourdevices");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(more).click(purchaseOptions).waitFor("Testphone 12");
    j.shot("agreement-selector");
    j.click("Testphone 12").click(word("Purchase.Options.FullPrice.Title")).click(word("Next"));
    // The price to own it today, $480.50, and its unbilled taxes, $39.64, paid at
    // once: $480.50 + $39.64 = $520.14.
    j.waitFor(buyOut).waitFor("$480.50").waitFor("$39.64").waitFor("$520.14");
    j.shot("buyout");
    j.click(word("Continue")).waitFor(word("Billing.QuickPay.Title"));
    j.click(word("Billing.QuickPay.Authorize")).waitFor(word("Payment.Confirmation.Success"));
    EXPECT_TRUE(j.shows("$520.14"));
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/subscriptions/*/payoff").size(), 1u);

    // The Sandbox holds the line without its lease, nothing left to pay.
    const auto contracts = j.sandbox().document(kOwnerAccount, "contracts");
    ASSERT_TRUE(contracts);
    const auto& line = (*contracts)["lines"]["SUB-100000001-01"];
    for (const auto& contract : line["contracts"]) {
        EXPECT_NE(contract.value("contractType", ""), "LEASE") << "the lease bought out stays open: " << contract;
    }
    EXPECT_EQ(line["buyout"]["1"].value("totalPayoffAmount", -1.0), 0.0) << line["buyout"];

    // The agreements show the watch's installments and no lease of the phone.
    j.click(word("Payment.Confirmation.OK")).waitFor(devices);
    j.click(more).click(Journey::copy("View agreements")).waitFor("Testwatch");
    j.shot("agreements-after-payoff");
    EXPECT_FALSE(j.shows("Testphone 12")) << "the phone bought out still has a lease";
    EXPECT_FALSE(j.shows("14 " + word("Account.Summary.Months"))) << "the lease's months still run";
    j.click(word("Back")).waitFor(devices);

    // The purchase options now hold the watch's loan alone, which can only be
    // paid off, so its payoff opens at once: $480.00 lent, $400.00 paid, $80.00
    // left, no tax on a loan's payoff; no installments of $40.04 for the phone.
    j.click(more).click(purchaseOptions).waitFor(buyOut).waitFor("Testwatch");
    j.waitFor("$80.00");
    j.shot("purchase-options-after-payoff");
    EXPECT_FALSE(j.shows("Testphone 12")) << "the phone bought out is offered again";
    EXPECT_FALSE(j.shows("$40.04")) << "installments for the phone bought out";
    EXPECT_FALSE(j.shows("$520.14"));
    // The payoff took the selector's place: Back leads to the Dashboard, not
    // to a selector left with nothing to choose.
    j.click(word("Back")).waitFor(devices);
    EXPECT_FALSE(j.shows(word("Purchase.Options.FullPrice.Title"))) << "the selector came back";
}

INSTANTIATE_TEST_SUITE_P(, LeasePayoffJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace lease_payoff_journey
