#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace billing_choices_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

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

// Alex sets up automatic payment from Billing: reads the terms from the
// notice, looks at the methods that can pay, authorizes with the card on file
// and comes back to a Billing page that shows the automatic payment.
TEST(BillingChoicesJourney, AlexSetsUpAutomaticPaymentWithTheCardOnFile) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Billing").waitFor("Set up automatic payment");
    EXPECT_TRUE(autopayMethods(j).empty()) << "nothing pays automatically yet";

    j.click("Set up automatic payment").waitFor("Pay your monthly bill automatically on its due date from the payment method below.");
    j.shot("automatic-payment");
    // A tap on the notice opens the terms; OK comes back.
    j.click("By tapping Authorize you agree to the Terms and Conditions of automatic payment.");
    j.waitFor("Terms and Conditions").waitForContaining("A payment that fails is not tried again");
    j.click("OK").waitFor("Authorize");
    // The payment-method row lists the methods that can pay; Back keeps the card.
    j.click("Everyday card").waitFor("Choose the payment method that pays your bill automatically.");
    j.waitFor("Household checking");
    j.click("Back").waitFor("Authorize");
    EXPECT_TRUE(j.sandbox().requests("PUT", "/api/digital/pay/accounts/*/payment-methods/*").empty()) << "nothing sent yet";

    j.click("Authorize").waitFor("You are enrolled in automatic payment.");
    j.shot("enrolled");
    const auto sent = j.sandbox().requests("PUT", "/api/digital/pay/accounts/*/payment-methods/*");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "/api/digital/pay/accounts/100000001/payment-methods/PM-100000001-1");
    const auto body = nlohmann::json::parse(sent[0]["body"].get<std::string>(), nullptr, false);
    EXPECT_EQ(body.value("isAutopay", false), true) << body.dump();
    EXPECT_EQ(autopayMethods(j), std::vector<std::string>{"PM-100000001-1"});

    j.click("OK").waitFor("Automatic payment");
    j.waitForContaining("Automatic payment scheduled for");
    j.shot("billing-with-autopay");
}

// Alex opens paperless billing: the bill goes by text to the line's number,
// in English, and Save enrols the account.
TEST(BillingChoicesJourney, AlexGoesPaperlessByText) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Billing").waitFor("Go paperless");
    j.click("Go paperless").waitFor("Where should we send your bill?");
    j.shot("paperless");
    // Where the bill goes: the lines' numbers, or a new e-mail address; Back keeps the choice.
    j.click("Deliver to").waitFor("Use a new e-mail address");
    j.waitFor("Jordan's phone");
    j.click("Back").waitFor("Where should we send your bill?");
    // The bill's language: English is chosen; Back keeps it.
    j.click("Bill language").waitFor("Spanish");
    j.click("Back").waitFor("Where should we send your bill?");

    j.click("Save").waitFor("You're all set");
    j.waitFor("Your bill will come by text.");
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
    j.click("OK").waitFor("Billing");
}

} // namespace billing_choices_journey
