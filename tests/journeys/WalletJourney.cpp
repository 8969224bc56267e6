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
// field of the form keeps its caption over what it holds, the security
// code's help page shows where the code is and comes back, and the card is
// named by its kind and last digits wherever it shows: in the wallet, in the
// question before it would be removed (Alex keeps it), in the list of
// methods automatic payment can use and on the confirmation of the
// automatic payment it then pays. The desktop speaks English or Spanish.
TEST_P(WalletJourney, AlexKeepsACardWithoutANicknameAndFindsItByItsName) {
    const auto word = [](const char* key) { return Journey::word(key); };
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.YourTotalDue"));
    j.click(Journey::copy("Payment methods")).waitFor(word("ManagePayment.AddPayment.Title")).lookAcrossWidths();
    j.click(word("ManagePayment.AddPayment.Title")).waitFor(word("NameOnCard.title")).lookAcrossWidths();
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
    // The security code's help, titled as the form, shows where the code is;
    // OK comes back to the form as Alex left it.
    j.click(Journey::word("Accessibility.DefaultInfoButton.Lbl", "LocalizableAccessibility"))
        .waitFor(word("AddPayment.Alert.Title"));
    j.waitFor(word("AddPayment.4digit.Cvv.Title")).waitFor(word("AddPayment.title"));
    j.shot("security-code-help");
    j.click(word("OK")).waitGone(word("AddPayment.Alert.Title")).waitFor("62701");
    j.click(word("CreditCardOwnership.Yes"));
    j.shot("card-form");

    // Saved without a nickname, the card is named by its kind and last digits.
    const std::string card = "Visa-*1881";
    j.click(word("Save")).waitFor(card, 30);
    j.shot("wallet");
    const auto added = j.sandbox().requests("POST", kMethods);
    ASSERT_EQ(added.size(), 1u);

    // Removing it asks by that name; Alex keeps it after all.
    j.click(card).waitFor(word("ManagePayment.Delete.Title"));
    const auto question = Journey::wordWith("ManagePayment.RemovePaymentMethodWarningMessage", {card});
    j.click(word("ManagePayment.Delete.Title")).waitFor(question);
    j.shot("remove-question");
    j.click(word("Cancel")).waitGone(question);
    EXPECT_TRUE(j.sandbox().requests("DELETE", "/api/digital/pay/accounts/*/payment-methods/*").empty());

    // Automatic payment offers it by that name, its page shows it chosen by
    // that name, and its confirmation tells
    // the enrolment with it.
    const std::string setUp = Journey::copy("Set up automatic payment");
    j.click(word("Back")).waitFor(setUp);
    j.click(setUp).waitFor(word("Autopay.Description"));
    j.click("Everyday card").waitFor(word("PaymentMethod.autopay.Description"));
    j.click(card).waitFor(word("Autopay.Description")).waitFor(card);
    j.shot("autopay-page");
    j.click(word("Billing.QuickPay.Authorize")).waitFor(word("Autopay.Confirmation.AutoPaySuccess"));
    j.waitFor(card);
    j.shot("enrolled");
    const auto sent = j.sandbox().requests("PUT", "/api/digital/pay/accounts/*/payment-methods/*");
    ASSERT_EQ(sent.size(), 1u);
    const std::string path = sent[0]["path"];
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    for (const auto& method : (*billing)["paymentMethods"]) {
        if (method.value("number", "") != "************1881") continue;
        EXPECT_TRUE(method.value("isAutopay", false)) << method;
        EXPECT_NE(path.find(method.value("id", "?")), std::string::npos) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(, WalletJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace wallet_journey
