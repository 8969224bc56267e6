#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace by_ear_chat_journey {

using journeys::Journey;

// An agent's line as the chat shows it: "Ann: Hi, I am Ann. How can I help?".
std::string agentSays(const char* agent, const char* line) { return Journey::copy(agent) + ": " + Journey::copy(line); }

// Alex chats about the bill by keys alone with a screen reader on: the topic
// is an option picked, the agent's lines are heard as they come (the form's
// question as it reads, not its markup), the ZIP code form is heard as a
// dialog from its field and answered, the agent's Yes picked, the lines gone
// back over by keys, each heard with who said it, the card form heard from
// its first field, and the chat is ended. The desktop speaks
// English or Spanish, and so do the agents and the reader's words for a state.
class ByEarChatJourney : public journeys::DesktopLanguage {};

TEST_P(ByEarChatJourney, AlexChatsByKeysAndHearsEachLine) {
    const auto word = [](const char* key) { return Journey::word(key); };
    // The first run meets the campaign's page.
    Journey::meetTheCampaign(journeys::Campaign::running);
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.signInByKeysFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    const auto chat = Journey::copy("Chat with us");
    const auto myBill = Journey::copy("My bill");
    j.tabTo(word("Tab.Support")).press("space").waitFor(chat);
    j.tabTo(chat).press("Return").waitFor(word("Chat.Connect.Specialist")).heard("notification " + word("Chat.Title"));
    j.tabTo(word("Chat.Customer.Name")).typeKeys("Alex Tester");
    j.tabTo(myBill).heard(myBill).heardExactly(readerSays("not selected radio button", "no seleccionado radio button"));
    j.press("space").heardExactly(readerSays("selected", "seleccionado"));
    // The topic chosen is said picked when the focus comes back to it.
    j.tabTo(Journey::copy("My device")).tabTo(myBill, true).heard(myBill).heardExactly(readerSays("selected radio button", "seleccionado radio button"));
    j.tabTo(word("Chat.Start.Title")).press("Return");
    j.waitFor(Journey::copy("Ann has joined the chat."), 40);
    // Each line is heard as it comes, wherever the focus is.
    j.heard("notification " + Journey::copy("You are next in line."));
    j.heard("notification " + Journey::copy("Ann has joined the chat."));
    j.heard("notification " + agentSays("Ann", "Hi, I am Ann. How can I help?"));
    j.heard("notification " + agentSays("Ann", "What is the ZIP code of the account?"));
    const auto details = word("ChatVirtualAgent.StaticForms.TextEntryActionButton");
    // The ZIP code form is a dialog named by its title, which starts at its
    // field; its buttons are each said by their names as the focus reaches them.
    const auto zipCode = word("ChatVirtualAgent.StaticFormsTitles.Zipcode");
    const auto cancel = word("ChatVirtualAgent.DynamicForms.CancelButton");
    const auto field = word("ChatVirtualAgent.DynamicForms.EnterZipcode");
    const auto goOn = word("ChatVirtualAgent.DynamicForms.ContinueButton");
    j.tabTo(details).press("Return").waitFor(zipCode).heard(zipCode + " dialog").heard(field + " text");
    j.typeKeys("10001");
    j.tabTo(cancel).heard(cancel + " push button");
    j.tabTo(goOn).heard(goOn + " push button").press("Return").waitFor("10001");
    j.heard("notification " + agentSays("Ann", "Is this about your last bill?"));
    // The agent's buttons come in a sheet of their own; Yes is picked by its key.
    const auto select = word("ChatVirtualAgent.DynamicForms.ActionsButton");
    const auto yes = Journey::copy("Yes");
    j.tabTo(select).press("Return").waitFor(yes);
    j.tabTo(yes).press("Return").waitFor(Journey::copy("Bo from billing joins the chat."), 40);
    j.heard("notification " + agentSays("Bo", "Please enter the card you want to pay with."));
    // Alex goes back over what was said, line by line: each is heard with who said it.
    const auto askedAboutTheBill = agentSays("Ann", "Is this about your last bill?");
    const auto alexSaid = Journey::wordWith("Chat.Message.FromYou", {"10001"});
    j.tabTo(askedAboutTheBill, true).heard(askedAboutTheBill);
    j.press("Up").heard(alexSaid);
    j.tabTo(agentSays("Ann", "Hi, I am Ann. How can I help?"), true).heard(agentSays("Ann", "Hi, I am Ann. How can I help?"));
    j.shot("going-back-over-the-lines");
    // The card form starts at its first field, the card number, heard before
    // the expiry that follows it.
    const auto card = word("ChatVirtualAgent.StaticFormsTitles.CreditCard");
    const auto cardNumber = word("ChatVirtualAgent.DynamicFormsPlaceholders.CardNumber");
    const auto expiry = word("ChatVirtualAgent.DynamicFormsPlaceholders.ExpiryDate");
    j.tabTo(details).press("Return").waitFor(card).heard(card + " dialog").heardExactly(cardNumber + " text.");
    j.shot("card-form");
    j.press("Tab").heard(expiry);
    j.press("Escape").waitGone(card);
    j.tabTo(word("End")).press("Return").waitFor(word("Done"));
    j.shot("ended");
}

INSTANTIATE_TEST_SUITE_P(, ByEarChatJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_chat_journey
