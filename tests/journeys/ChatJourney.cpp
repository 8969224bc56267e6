#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace chat_journey {

using journeys::Journey;
using nlohmann::json;

// What the chat service kept of the engagement `id`.
json engagement(Journey& j, const std::string& id) {
    const auto all = j.sandbox().document("chat-service", "engagements");
    return all && all->contains(id) ? (*all)[id] : json();
}

std::string masked(const std::string& value) { return "((masked{[" + value + "]}masked))"; }

// The agent's new line comes into sight by itself, above the bar under the
// lines (the message bar's Send, or the button of the form the line brings),
// however long the conversation has grown: the journey does not scroll to it.
void seesTheNewLine(Journey& j, const std::string& line, const std::string& bar = "Send") {
    j.waitUntil([&] { return j.shows(line) && j.showsAbove(line, bar); },
                "the new line \"" + line + "\" in sight above \"" + bar + "\"");
}

// From Support, Alex starts a chat about the bill, answers every form the
// agents send (ZIP code, Yes/No, card, checking account, account check, PIN,
// payment date, payment terms) and ends the chat; the answers reach the chat
// service with the card and bank values between the masking markers. Each new
// line of the agents comes into sight by itself above the message bar. A chat
// left hidden at sign-out is over: the next chat holds none of its lines.
TEST(ChatJourney, AlexAnswersEveryFormOfTheAgentsEndsTheChatAndTheNextChatAfterSignOutIsNew) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    // The set-up form: a topic and a name; the opening line names the topic.
    j.click("Support").click("Chat with us").waitFor("What can we help you with?");
    j.click("My bill").type("Name", "Alex Tester");
    j.click("Start").waitFor("Hi, I need help with My bill.");
    EXPECT_TRUE(j.shownContaining("Alex Tester").empty()) << "the name is not the topic";
    j.waitFor("You are next in line.");
    j.waitFor("Ann has joined the chat.", 40);
    seesTheNewLine(j, "Ann: Hi, I am Ann. How can I help?");

    // The ZIP code form waits for its answer.
    seesTheNewLine(j, "Ann: What is the ZIP code of the account?", "Enter details");
    j.shot("zip-form");
    j.click("Enter details").waitFor("ZIP code");
    j.type("Enter your ZIP code", "10001").click("Continue");
    // The agent's Yes/No buttons.
    j.waitFor("10001").waitFor("Select");
    j.click("Select").waitFor("Is this about your last bill?").shot("yes-no");
    j.click("Yes");
    j.waitFor("Bo from billing joins the chat.");
    seesTheNewLine(j, "Bo: Thanks, your bill is fixed.");

    // The card, with its expiry from the picker.
    seesTheNewLine(j, "Bo: Please enter the card you want to pay with.", "Enter details");
    j.click("Enter details").waitFor("Card details");
    j.type("Card number", "4111 1111 1111 1111");
    j.click("Expiration date (MM/YY)").waitFor("Done");
    j.click("November").click("2030").click("Done");
    j.type("Security code", "123").type("Billing ZIP code", "10001");
    j.click("Continue").waitForContaining("************1111");
    // The checking account.
    seesTheNewLine(j, "Bo: Or give us your checking account.", "Enter details");
    j.click("Enter details").waitFor("Checking account");
    j.type("Account number", "123456789012").type("Routing number", "011000015").click("Continue");
    // The account check: its panel fits the window, its Submit in sight.
    seesTheNewLine(j, "Bo: Please verify the account.", "Select");
    j.click("Select").waitFor("Verify your account").shot("verify-account");
    j.type("Phone number", "5555550100").type("Security answer", "Blue heron").click("Submit");
    j.waitForContaining("Security answer given");
    // The PIN.
    seesTheNewLine(j, "Bo: Please enter your PIN or security answer.", "Select");
    j.click("Select").waitFor("PIN or security answer");
    j.type("Account PIN", "482913").click("Submit");
    j.waitFor("PIN given");
    // The payment date: the picker opens on the first day a payment can take.
    seesTheNewLine(j, "Bo: When should we take the payment?", "Select");
    j.click("Select").waitFor("Payment date");
    j.click("Done");
    // The payment terms: the statement with its link, ticked by a click on it.
    j.waitFor("Review terms");
    j.click("Review terms").waitFor("Payment terms: I have read them and I agree to them.").shot("terms");
    j.click("Payment terms: I have read them and I agree to them.").click("Continue");
    j.waitFor("I agree");
    seesTheNewLine(j, "Bo: All set, thank you! Is there anything else I can help with?");
    j.shot("last-line-in-sight");

    // Alex ends the chat.
    j.click("End").waitForContaining("Chat ended at").waitFor("Done").shot("ended");
    const json first = engagement(j, "ENG-1");
    ASSERT_TRUE(first.is_object());
    EXPECT_TRUE(first.value("endedByCustomer", false));
    EXPECT_EQ(first["request"]["reasonCode"], "10");
    const json& forms = first["forms"];
    ASSERT_EQ(forms.size(), 8u) << forms.dump();
    EXPECT_EQ(forms[0], (json{{"Form_ID", "2085"}, {"Zip_Code", "10001"}}));
    EXPECT_EQ(forms[1]["Form_ID"], "31");
    EXPECT_EQ(forms[2], (json{{"Form_ID", "2100"},
                              {"Card_Number", masked("4111111111111111")},
                              {"Exp_Date", masked("11/30")},
                              {"Security_Code", masked("123")},
                              {"Zip_Code", "10001"}}));
    EXPECT_EQ(forms[3], (json{{"Form_ID", "2047"},
                              {"Bank_Account_Number", masked("123456789012")},
                              {"Routing_Number", masked("011000015")}}));
    EXPECT_EQ(forms[4], (json{{"Form_ID", "2048"},
                              {"Phone_Number", "5555550100"},
                              {"Security_Question_Answer", masked("Blue heron")}}));
    // The PIN panel marks its PIN itself.
    EXPECT_EQ(forms[5], (json{{"Form_ID", "2158"}, {"Pin", masked("482913")}}));
    EXPECT_EQ(forms[6]["Form_ID"], "2097");
    EXPECT_TRUE(forms[6].contains("Schedule_Payment_Date")) << forms[6].dump();
    EXPECT_EQ(forms[7], (json{{"Form_ID", "41"}, {"-Conditions", "Payment-Terms-Conditions"}}));
    EXPECT_EQ(j.applicationLog().find("4111111111111111"), std::string::npos) << "the card number is never logged";

    // A second chat, hidden while it runs, then Alex signs out.
    j.click("Done").waitFor("Chat with us");
    j.click("Chat with us").waitFor("What can we help you with?");
    j.click("My device").type("Name", "Alex Tester");
    j.click("Start").waitFor("Hi, I need help with My device.").waitFor("You are next in line.");
    j.click("Hide chat").waitFor("Chat with us");
    j.click("Profile and menu").click("Sign out");
    j.waitFor("Do you want to sign out?");
    j.clickNth("Sign out", 0);
    j.waitGone("Do you want to sign out?");
    EXPECT_TRUE(engagement(j, "ENG-2").value("endedByCustomer", false)) << "signing out ends the chat";

    // The next person's Chat opens a new set-up form, and the new chat holds
    // none of the earlier lines.
    j.click("Support").click("Chat with us").waitFor("What can we help you with?");
    j.click("Something else").type("Name", "Sam Rivera");
    j.click("Start").waitFor("Hi, I need help with Something else.");
    j.waitFor("You are next in line.");
    EXPECT_FALSE(j.shows("Hi, I need help with My device."));
    EXPECT_FALSE(j.shows("Ann: Hi, I am Ann. How can I help?"));
    j.shot("new-chat");
}

} // namespace chat_journey
