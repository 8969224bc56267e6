#include "Platform/Text/StringTable.hpp"
#include "tests/journeys/support/ChatPage.hpp"
#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownTexts.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace chat_journey {

using journeys::Journey;
using nlohmann::json;

class ChatJourney : public journeys::DesktopLanguage {};

using journeys::ChatPage;

json engagement(Journey& j, const std::string& id) { return ChatPage::engagement(j, id); }
std::string agentSays(const char* agent, const char* line) { return ChatPage::agentSays(agent, line); }
std::string greeting(const std::string& name) { return ChatPage::greeting(name); }
// The agent's new line is drawn whole at once right above the bar below the
// lines, also when the bar that a form brings is taller than the message
// field and the lines no longer fit their room.
void seesTheNewLine(Journey& j, const std::string& line, const std::string& bar = Journey::word("Message")) {
    ChatPage::seesTheNewLineWhole(j, line, greeting("Alex Tester"), bar);
}

std::string masked(const std::string& value) { return "((masked{[" + value + "]}masked))"; }

std::string word(const std::string& key) { return Journey::word(key); }

// From Support, Alex starts a chat about the bill, answers every form the
// agents send (ZIP code, Yes/No, card, account check, PIN, payment date,
// payment terms: a card given, no checking account is asked for) and ends
// the chat; the answers reach the chat service with the card's values between
// the masking markers. Each new
// line of the agents comes into sight by itself above the message bar. A chat
// left hidden at sign-out is over: the next chat holds none of its lines. The
// desktop speaks English or Spanish, and so do the agents.
TEST_P(ChatJourney, AlexAnswersEveryFormOfTheAgentsEndsTheChatAndTheNextChatAfterSignOutIsNew) {
    const std::string chat = Journey::copy("Chat with us");
    const std::string topics = word("Chat.Connect.Specialist");
    const std::string name = word("Chat.Customer.Name");
    const std::string start = word("Chat.Start.Title");
    const std::string nextInLine = Journey::copy("You are next in line.");
    const std::string details = word("ChatVirtualAgent.StaticForms.TextEntryActionButton");
    const std::string select = word("ChatVirtualAgent.DynamicForms.ActionsButton");
    const std::string proceed = word("ChatVirtualAgent.DynamicForms.ContinueButton");
    const std::string submit = word("Submit");
    const std::string done = word("Done");
    Journey j;
    ChatPage::signInAsAlex(j);

    // The set-up form: a topic and a name; the chat greets Alex by that name
    // with the opening line the chat service was sent.
    j.click(word("Tab.Support")).click(chat).waitFor(topics);
    j.click(Journey::copy("My bill")).type(name, "Alex Tester");
    j.click(start).waitFor(greeting("Alex Tester"));
    EXPECT_EQ(engagement(j, "ENG-1")["request"]["opener"], greeting("Alex Tester"));
    j.waitFor(nextInLine);
    j.waitFor(Journey::copy("Ann has joined the chat."), 40);
    seesTheNewLine(j, agentSays("Ann", "Hi, I am Ann. How can I help?"));

    // The ZIP code form waits for its answer.
    seesTheNewLine(j, agentSays("Ann", "What is the ZIP code of the account?"), details);
    j.shot("zip-form");
    j.click(details).waitFor(word("ChatVirtualAgent.StaticFormsTitles.Zipcode"));
    j.type(word("ChatVirtualAgent.DynamicForms.EnterZipcode"), "10001").click(proceed);
    // The agent's Yes/No buttons.
    j.waitFor("10001").waitFor(select);
    j.click(select).waitFor(Journey::copy("Is this about your last bill?")).shot("yes-no");
    j.click(Journey::copy("Yes"));
    j.waitFor(Journey::copy("Bo from billing joins the chat."));
    seesTheNewLine(j, agentSays("Bo", "Thanks, your bill is fixed."));

    // The card, with its expiry from the picker.
    seesTheNewLine(j, agentSays("Bo", "Please enter the card you want to pay with."), details);
    j.click(details).waitFor(word("ChatVirtualAgent.StaticFormsTitles.CreditCard"));
    j.type(word("ChatVirtualAgent.DynamicFormsPlaceholders.CardNumber"), "4111 1111 1111 1111");
    j.click(word("ChatVirtualAgent.DynamicFormsPlaceholders.ExpiryDate")).waitFor(done);
    j.click(journeys::ShownTexts::monthName(11)).click("2030").click(done);
    j.type(word("ChatVirtualAgent.DynamicFormsPlaceholders.CVV"), "123")
        .type(word("ChatVirtualAgent.DynamicFormsPlaceholders.Zipcode"), "10001");
    j.click(proceed).waitForContaining("************1111");
    // With the card given, the account check follows: the checking account is
    // asked for only in place of a card. Its panel fits the window, its Submit in sight.
    seesTheNewLine(j, agentSays("Bo", "Please verify the account."), select);
    EXPECT_FALSE(j.shows(agentSays("Bo", "Or give us your checking account."))) << "no checking account after a card";
    j.click(select).waitFor(word("Chat.StaticFormsTitles.VerifyAccountInfo")).shot("verify-account");
    j.type(word("BillingInfo.PhoneNumberTitle"), "5555550100")
        .type(word("Chat.VerifyAccpountInfoPlaceholders.SecurityAnswer"), "Blue heron")
        .click(submit);
    j.waitForContaining(word("ChatForms.SecurityAnswer.DisplayValue"));
    // The PIN.
    seesTheNewLine(j, agentSays("Bo", "Please enter your PIN or security answer."), select);
    j.click(select).waitFor(word("Chat.StaticFormTitles.PinOrSecurityAnswer"));
    j.type(word("AccountPreferences.PINTitle"), "482913").click(submit);
    j.waitFor(word("ChatForms.Pin.DisplayValue"));
    // The payment date: the picker opens on the first day a payment can take.
    seesTheNewLine(j, agentSays("Bo", "When should we take the payment?"), select);
    j.click(select).waitFor(word("Billing.PaymentDate.Label"));
    j.click(done);
    // The payment terms: the statement with its link, ticked by a click on it.
    const std::string review = Journey::copy("Review terms");
    const std::string terms = Journey::copy("Payment terms: I have read them and I agree to them.");
    j.waitFor(review);
    j.click(review).waitFor(terms).shot("terms");
    // The box beside the statement, by the keyboard: the statement's middle
    // may be its terms' link, which opens the terms instead.
    j.tabTo(terms).press("space");
    j.click(proceed);
    j.waitFor(word("Chat.VirtualAgent.Agreed"));
    seesTheNewLine(j, agentSays("Bo", "All set, thank you! Is there anything else I can help with?"));
    j.shot("last-line-in-sight");

    // Alex ends the chat.
    const std::string ended = word("Chat.End.Message");
    j.click(word("End")).waitForContaining(ended.substr(0, ended.find("%@"))).waitFor(done).shot("ended");
    const json first = engagement(j, "ENG-1");
    ASSERT_TRUE(first.is_object());
    EXPECT_TRUE(first.value("endedByCustomer", false));
    EXPECT_EQ(first["request"]["reasonCode"], "10");
    const json& forms = first["forms"];
    ASSERT_EQ(forms.size(), 7u) << forms.dump();
    EXPECT_EQ(forms[0], (json{{"Form_ID", "2085"}, {"Zip_Code", "10001"}}));
    EXPECT_EQ(forms[1]["Form_ID"], "31");
    EXPECT_EQ(forms[2], (json{{"Form_ID", "2100"},
                              {"Card_Number", masked("4111111111111111")},
                              {"Exp_Date", masked("11/30")},
                              {"Security_Code", masked("123")},
                              {"Zip_Code", "10001"}}));
    EXPECT_EQ(forms[3], (json{{"Form_ID", "2048"},
                              {"Phone_Number", "5555550100"},
                              {"Security_Question_Answer", masked("Blue heron")}}));
    // The PIN panel marks its PIN itself.
    EXPECT_EQ(forms[4], (json{{"Form_ID", "2158"}, {"Pin", masked("482913")}}));
    EXPECT_EQ(forms[5]["Form_ID"], "2097");
    EXPECT_TRUE(forms[5].contains("Schedule_Payment_Date")) << forms[5].dump();
    EXPECT_EQ(forms[6], (json{{"Form_ID", "41"}, {"-Conditions", "Payment-Terms-Conditions"}}));
    EXPECT_EQ(j.applicationLog().find("4111111111111111"), std::string::npos) << "the card number is never logged";

    // A second chat, hidden while it runs, then Alex signs out. The survey
    // notice comes over the set-up form's name field as Alex reaches for it:
    // the click on the field is the field's, and the form stays.
    const std::string signOut = word("Overflow.Logout");
    const std::string survey = word("Survey.Notification.title");
    j.click(done).waitFor(chat);
    j.click(chat).waitFor(topics);
    j.waitFor(survey).shot("survey-notice");
    j.type(name, "Alex Tester");
    EXPECT_TRUE(j.shows(survey)) << "the name was typed while the notice lay over its field";
    j.waitFor(topics).waitFor("Alex Tester");
    j.click(Journey::copy("My device"));
    j.click(start).waitFor(greeting("Alex Tester")).waitFor(nextInLine);
    j.click(word("Chat.Hide")).waitFor(chat);
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility")).click(signOut);
    j.waitFor(word("SignOut.AlertMsg"));
    j.clickNth(signOut, 0);
    j.waitGone(word("SignOut.AlertMsg"));
    // The chat's end goes to the chat service after the sign-out, on its own.
    j.waitUntil([&j] { return engagement(j, "ENG-2").value("endedByCustomer", false); },
                "signing out ends the chat at the chat service");

    // The next person's Chat opens a new set-up form, and the new chat holds
    // none of the earlier lines.
    j.click(word("Tab.Support")).click(chat).waitFor(topics);
    j.click(Journey::copy("Something else")).type(name, "Sam Rivera");
    j.click(start).waitFor(greeting("Sam Rivera"));
    j.waitFor(nextInLine);
    // A long message keeps the conversation in sight: the field stops growing
    // after a few lines and the text scrolls inside it.
    const std::string sentence =
        platform::StringTable::spanish() ? "Mi factura de este mes es mayor. " : "My bill went up this month. ";
    std::string longMessage;
    for (int i = 0; i < 40; ++i) longMessage += sentence;
    j.type(word("Message"), longMessage);
    j.waitFor(greeting("Sam Rivera")).waitFor(nextInLine).shot("long-message");
    EXPECT_FALSE(j.shows(greeting("Alex Tester")));
    EXPECT_FALSE(j.shows(agentSays("Ann", "Hi, I am Ann. How can I help?")));
    j.shot("new-chat");
}

// Alex fills in the set-up form, looks at Settings from the menu and comes
// back to the form as it was left: the name and the e-mail address typed, the topic
// picked, Start ready. Alex asks about the device and does not give the agent
// leave to look at the account's devices: the agent says so, and asks nothing
// about them.
TEST_P(ChatJourney, AlexsCancelLeadsWhereItsWordsSay) {
    const std::string cancel = word("ChatVirtualAgent.DynamicForms.CancelButton");
    const std::string topics = word("Chat.Connect.Specialist");
    Journey j;
    ChatPage::signInAsAlex(j);
    j.click(word("Tab.Support")).click(Journey::copy("Chat with us")).waitFor(topics);
    j.click(Journey::copy("My device")).type(word("Chat.Customer.Name"), "Alex Tester");
    j.type(word("Chat.Customer.Email"), "alex@example.com");
    j.click(Journey::word("Accessibility.NavBarOVerflowIcon.Lbl", "LocalizableAccessibility"))
        .click(word("Overflow.Settings"))
        .waitFor(word("Settings.Privacy.PrivacyPolicy"));
    j.click(word("Close")).waitFor(topics).waitFor("Alex Tester").waitFor("alex@example.com").shot("form-kept");
    j.click(word("Chat.Start.Title")).waitFor(greeting("Alex Tester"));
    j.waitFor(Journey::copy("Dee has joined the chat."), 40);
    seesTheNewLine(j, agentSays("Dee", "May I look at the devices on your account?"), cancel);
    j.click(cancel).waitFor(word("ChatVirtualAgent.Forms.Cancelled"));
    seesTheNewLine(j, agentSays("Dee", "All right, I will not look at your account. Without it I cannot book a repair "
                                       "here, but any of our stores can help you in person. Is there anything else I "
                                       "can help with?"));
    j.shot("no-leave");
    EXPECT_FALSE(j.shows(Journey::copy("Choose the device"))) << "nothing more about the devices";
    const json forms = engagement(j, "ENG-1")["forms"];
    ASSERT_EQ(forms.size(), 1u) << forms.dump();
    EXPECT_EQ(forms[0], (json{{"Automaton-Datapass", "User cancelled form"}}));
}

// The chat is closed: Alex's start meets the splash that says so, in the
// desktop's language, its Done too, and Done goes back to Support.
TEST_P(ChatJourney, AClosedChatSaysSoAndDoneGoesBack) {
    Journey j;
    ChatPage::signInAsAlex(j);
    ASSERT_TRUE(j.sandbox().control("chat-service", {{"accountId", "100000001"}, {"chat_status", "offline"}}));
    j.click(word("Tab.Support")).click(Journey::copy("Chat with us")).waitFor(word("Chat.Connect.Specialist"));
    j.click(Journey::copy("My bill")).type(word("Chat.Customer.Name"), "Alex Tester");
    j.click(word("Chat.Start.Title")).waitFor(word("Chat.Offline.Message")).waitFor(word("Done")).shot("chat-closed");
    j.click(word("Done")).waitFor(Journey::copy("Chat with us"));
}

INSTANTIATE_TEST_SUITE_P(, ChatJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace chat_journey
