#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownTexts.hpp"

#include <string>

#include <gtest/gtest.h>

namespace wallet_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";
constexpr const char* kMethods = "/api/digital/pay/accounts/*/payment-methods";

class WalletJourney : public journeys::DesktopLanguage {};

// Alex keeps a new Visa card in the wallet, saved without a nickname: each
// field of the form keeps its caption over what it holds, and the wallet
// names the card by its kind and last digits. Alex then removes it, asked
// about it by that name. The desktop speaks English or Spanish.
TEST_P(WalletJourney, AlexKeepsACardWithoutANicknameAndRemovesItByItsName) {
    const auto word = [](const char* key) { return Journey::word(key); };
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.YourTotalDue"));
    j.click(Journey::copy("Payment methods")).waitFor(word("ManagePayment.AddPayment.Title"));
    j.click(word("ManagePayment.AddPayment.Title")).waitFor(word("NameOnCard.title"));
    j.type(word("NameOnCard.title"), "Alex Tester");
    j.type(word("Credit.details"), "4012 8888 8888 1881");
    j.click(word("Billing.ExpirationDate.Label")).waitFor(word("Done"));
    j.click(journeys::ShownTexts::monthName(10)).click("2030").click(word("Done"));
    j.type(word("ZIP"), "62701").type(word("Cvv.Title"), "123");
    // What each field holds is read under its caption.
    j.waitFor("62701");
    EXPECT_TRUE(j.showsAbove(word("NameOnCard.title"), "Alex Tester"));
    EXPECT_TRUE(j.showsAbove(word("Billing.ExpirationDate.Label"), "10/30"));
    EXPECT_TRUE(j.showsAbove(word("ZIP"), "62701"));
    j.click(word("CreditCardOwnership.Yes"));
    j.shot("card-form");

    // Saved without a nickname, the card is named by its kind and last digits.
    const std::string card = "Visa-*1881";
    j.click(word("Save")).waitFor(card, 30);
    j.shot("wallet");
    const auto added = j.sandbox().requests("POST", kMethods);
    ASSERT_EQ(added.size(), 1u);

    // Removing it asks by that name; once removed, the wallet no longer lists it.
    j.click(card).waitFor(word("ManagePayment.Delete.Title"));
    j.click(word("ManagePayment.Delete.Title"))
        .waitFor(Journey::wordWith("ManagePayment.RemovePaymentMethodWarningMessage", {card}));
    j.shot("remove-question");
    j.click(word("ManagePayment.Delete.Title")).waitGone(card, 30);
    j.shot("removed");
    EXPECT_EQ(j.sandbox().requests("DELETE", "/api/digital/pay/accounts/*/payment-methods/*").size(), 1u);
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    for (const auto& method : (*billing)["paymentMethods"]) {
        EXPECT_NE(method.value("number", ""), "************1881") << method;
    }
}

INSTANTIATE_TEST_SUITE_P(, WalletJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace wallet_journey
