#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace billing_choices_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

class BillingChoicesJourney : public journeys::DesktopLanguage {};

std::string word(const char* key) { return Journey::word(key); }

// The methods of the account's billing document that pay automatically.
std::vector<std::string> autopayMethods(Journey& j) {
    std::vector<std::string> ids;
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    if (!billing) return ids;
    for (const auto& method : (*billing)["paymentMethods"]) {
        if (method.value("isAutopay", false)) ids.push_back(method.value("id", ""));
    }
    return ids;
}

// The day of the bill's due date as the payment screens write it.
std::string dueDay(Journey& j) {
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    if (!billing) return "no billing document";
    const auto day = veltro::toDate((*billing)["financialStatus"].value("dueDate", ""));
    return day ? veltro::toPaymentDateFormat(*day) : "no due date";
}

// Alex sets up automatic payment from Billing: reads the terms from the
// notice, looks at the methods that can pay, authorizes with the card on file
// and comes back to a Billing page that shows the automatic payment. One day
// is named for it by the form, the confirmation and the Billing page: the
// open bill's due date, the day the Sandbox keeps the payment for. The
// desktop speaks English or Spanish.
TEST_P(BillingChoicesJourney, AlexSetsUpAutomaticPaymentWithTheCardOnFile) {
    const std::string setUp = Journey::copy("Set up automatic payment");
    const std::string authorize = word("Billing.QuickPay.Authorize");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    // The Billing tab and the automatic payment's pages are looked over at a
    // desktop's widths and back at a phone's: nothing cut by its card.
    j.click(word("Tab.Billing")).waitFor(setUp).lookAcrossWidths();
    EXPECT_TRUE(autopayMethods(j).empty()) << "nothing pays automatically yet";

    j.click(setUp).waitFor(word("Autopay.Description")).lookAcrossWidths();
    const std::string day = dueDay(j);
    j.waitFor(day);
    j.shot("automatic-payment");
    // A tap on the notice opens the terms; OK comes back.
    j.click(word("Billing.QuickPay.ReviewChanges.Disclaimer.Button"));
    j.waitFor(word("Billing.QuickPay.TermsAndConditionsTitle"))
        .waitFor(word("Billing.QuickPay.TermsAndConditionsBody"));
    j.shot("automatic-payment-terms");
    j.click(word("OK")).waitFor(authorize);
    // The payment-method row lists the methods that can pay; Back keeps the card.
    j.click("Everyday card").waitFor(word("PaymentMethod.autopay.Description"));
    j.waitFor("Household checking");
    j.click(word("Back")).waitFor(authorize);
    EXPECT_TRUE(j.sandbox().requests("PUT", "/api/digital/pay/accounts/*/payment-methods/*").empty()) << "nothing sent yet";

    j.click(authorize).waitFor(word("Autopay.Confirmation.AutoPaySuccess")).waitFor(day).lookAcrossWidths();
    j.shot("enrolled");
    const auto sent = j.sandbox().requests("PUT", "/api/digital/pay/accounts/*/payment-methods/*");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "/api/digital/pay/accounts/100000001/payment-methods/PM-100000001-1");
    const auto body = nlohmann::json::parse(sent[0]["body"].get<std::string>(), nullptr, false);
    EXPECT_EQ(body.value("isAutopay", false), true) << body.dump();
    EXPECT_EQ(autopayMethods(j), std::vector<std::string>{"PM-100000001-1"});
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    std::vector<std::string> kept;
    for (const auto& payment : (*billing)["futurePayments"]) {
        if (payment.value("paymentType", "") == "AUTOPAY") kept.push_back(payment.value("date", ""));
    }
    EXPECT_EQ(kept, std::vector<std::string>{(*billing)["financialStatus"].value("dueDate", "")});

    j.click(word("OK")).waitFor(word("Autopay.Title"));
    j.waitForContaining(word("Billing.AutoPay.Scheduled.For") + " " + day);
    j.shot("billing-with-autopay");
}

// Alex opens paperless billing: the bill goes by text to the line's number,
// in English, and Save enrols the account; then Alex goes back to the plain
// paper statement. The desktop speaks English or Spanish; the bill's language
// stays English as the account has it.
TEST_P(BillingChoicesJourney, AlexGoesPaperlessByText) {
    const std::string where = word("EBill.Enroll.Text1");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    j.click(word("Tab.Billing")).waitFor(Journey::copy("Go paperless"));
    j.click(Journey::copy("Go paperless")).waitFor(where).lookAcrossWidths();
    // The bill's language is named in the desktop's words.
    j.waitFor(word("EBill.Language.English"));
    j.shot("paperless");
    // Where the bill goes: the lines' numbers, or a new e-mail address; Back keeps the choice.
    j.click(word("EBill.Enroll.DeliverTo")).waitFor(word("EBill.New.Email"));
    j.waitFor("Jordan's phone");
    j.shot("delivery-options");
    j.click(word("Back")).waitFor(where);
    // A new address in place of the choices: OK waits for a whole address,
    // and Cancel after one sends nothing and keeps the text message.
    j.click(word("EBill.Enroll.DeliverTo")).waitFor(word("EBill.New.Email"));
    j.click(word("EBill.New.Email")).waitFor(word("EmailInfo.NewEmailTitle")).lookAcrossWidths();
    j.waitForDisabled(word("OK"));
    j.type(word("EmailInfo.NewEmailTitle"), "alex.rivera@example");
    j.waitForDisabled(word("OK"));
    j.type(word("EmailInfo.NewEmailTitle"), "alex.rivera@example.com");
    j.shot("new-address");
    j.click(word("Cancel")).waitFor(where);
    EXPECT_FALSE(j.shows("alex.rivera@example.com")) << "Cancel sends no address";
    // The bill's language: English is chosen; Back keeps it.
    j.click(word("EBill.Language")).waitFor(word("EBill.Language.Spanish"));
    j.shot("bill-language");
    j.click(word("Back")).waitFor(where);

    j.click(word("Save")).waitFor(word("EBill.Enrollment.Successful"));
    j.waitFor(word("EBill.Confirmation.ByText"));
    j.shot("all-set");
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    const auto& settings = (*billing)["ebill"];
    EXPECT_EQ(settings.value("billDeliveryType", ""), "eBill") << settings.dump();
    EXPECT_EQ(settings.value("/eBillOptions/eBillDeliveryMethod"_json_pointer, std::string()), "SMS") << settings.dump();
    EXPECT_EQ(settings.value("/eBillOptions/phoneNumber"_json_pointer, std::string()).find_first_not_of("0123456789-"),
              std::string::npos)
        << settings.dump();
    EXPECT_EQ(settings.value("billLanguage", ""), "ENGLISH") << settings.dump();
    j.click(word("OK")).waitFor(word("Tab.Billing"));

    // Back to paper: the plain paper statement shows as chosen with its
    // price, and Save sends it without a tap on either format.
    j.click(Journey::copy("Paperless billing")).waitFor(word("EBill.Cancel"));
    j.click(word("EBill.Cancel")).waitFor(word("EBill.Paper.Detail.Statement"));
    j.waitFor(Journey::copy("Summary paper bill: free"));
    j.shot("back-to-paper");
    j.click(word("Save")).waitFor(word("Ebill.Cancel.Message"));
    j.shot("on-paper");
    const auto after = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)["ebill"].value("billDeliveryType", ""), "Paper") << (*after)["ebill"].dump();
    const auto& changes = (*after)["ebillChanges"];
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().value("optedForMail", true), false) << changes.back().dump();
    j.click(word("OK")).waitFor(word("Tab.Billing"));
}

INSTANTIATE_TEST_SUITE_P(, BillingChoicesJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace billing_choices_journey
