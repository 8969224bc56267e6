#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatBackgroundManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessagesHolder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ChatSandboxTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace chat_presenter_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::ChatInteractorImpl;
using veltro::ChatBackgroundManager;
using veltro::ChatViewController;
using veltro::testing::ChatSandboxTest;

constexpr const char* kMessagePath = "/engagementAPI/v2/customer/message";

class ChatPresenterTest : public ChatSandboxTest {
protected:
    // The polls the application sent so far.
    int polls() const {
        int count = 0;
        for (const auto& request : transport->requests()) {
            if (request.method == "GET" && request.url.find(kMessagePath) != std::string::npos) ++count;
        }
        return count;
    }
    // The next `times` requests (all when none) answered so.
    void answer(const std::string& method, const std::string& path, int status, std::string body,
                std::optional<int> times) {
        sandbox::Fault fault;
        fault.method = method;
        fault.path = path;
        fault.status = status;
        fault.body = std::move(body);
        fault.times = times;
        server->addFault(fault);
    }
    void fail(const std::string& method, const std::string& path, int status, std::optional<int> times) {
        answer(method, path, status, R"({"error": {"errors": [{"errorCode": "DOWN"}]}})", times);
    }
};

// Polling again while a poll is armed (as the screen's return does) keeps one
// cycle: the armed timer is cancelled, so polls come once a second, not twice.
TEST_F(ChatPresenterTest, ASecondPollWhileOneIsArmedKeepsOneCycle) {
    // The second script waits at its card form: the chat stays, polled once a second.
    setChatService({{"script", "chat/forms-script.json"}});
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(3);
    // Half-way to the armed poll, as the screen's return may come.
    loop->advance(0.5);
    chat->presenter()->getMessage();
    loop->runUntilIdle();
    const int before = polls();
    loop->advance(20);
    EXPECT_LE(polls() - before, 21);
}

// A poll the chat service refuses as unauthorised ends the chat in place
// with its own line and no further poll; the refusal is the chat's token's,
// so it is reported as the chat's failure and raises no alert of the sign-in.
TEST_F(ChatPresenterTest, AnUnauthorisedPollEndsTheChatInPlace) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    sandbox::Fault refused;
    refused.method = "GET";
    refused.path = kMessagePath;
    refused.status = 401;
    refused.body = R"({"errors":[{"code":"401","message":"Bad token"}]})";
    server->addFault(refused);
    for (int i = 0; i < 10 && ChatInteractorImpl().isChatSessionAlive(); ++i) loop->advance(1);
    EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
    const auto lines = shown(*chat);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], veltro::getLocalizedString("Chat.AuthFailure.Message"))
        << testing::PrintToString(lines);
    const int after = polls();
    loop->advance(60);
    EXPECT_EQ(polls(), after) << "no poll after the end";
    EXPECT_EQ(topScreen(), chat);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(std::any_of(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
        const auto page = event.data.find("app.channelPageName");
        return event.name.find("Chat API Error") != std::string::npos ||
               (page != event.data.end() && page->second.find("Chat API Error") != std::string::npos);
    }));
}

// A poll the chat service refuses outright (forbidden, a bad request) ends the
// chat at once with the failure line; a server error is tried again at the
// same pace, and the chat goes on.
TEST_F(ChatPresenterTest, APollRefusedOutrightEndsTheChatAndAServerErrorIsTriedAgain) {
    struct Case {
        int status;
        bool ends;
    };
    for (const Case c : {Case{403, true}, Case{400, true}, Case{500, false}}) {
        SCOPED_TRACE(c.status);
        server->clearFaults();
        auto chat = startChat();
        ASSERT_TRUE(chat);
        const auto id = ChatInteractorImpl().engagementId();
        ASSERT_TRUE(id);
        pollUntilStep(2, *id);
        fail("GET", kMessagePath, c.status, 1);
        const int before = polls();
        loop->advance(1.5);
        ASSERT_GT(polls(), before) << "the refused poll was sent";
        loop->runUntilIdle();
        EXPECT_EQ(ChatInteractorImpl().isChatSessionAlive(), !c.ends);
        const auto lines = shown(*chat);
        const bool failureLine =
            std::find(lines.begin(), lines.end(), veltro::getLocalizedString("Chat.Fail.Message")) != lines.end();
        EXPECT_EQ(failureLine, c.ends) << testing::PrintToString(lines);
        const int after = polls();
        loop->advance(5);
        if (c.ends) {
            EXPECT_EQ(polls(), after) << "no poll after the end";
        } else {
            EXPECT_GT(polls(), after) << "polling goes on";
        }
        ChatInteractorImpl().killChatSession();
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Without a connection each poll says the chat is connecting again, takes the
// message field away and is tried again only after 30 seconds; once the
// connection is back the next poll goes out and the field returns.
TEST_F(ChatPresenterTest, WithoutAConnectionThePollSaysSoAndWaitsHalfAMinute) {
    auto reachability = std::make_shared<platform::FakeReachability>();
    platform::Reachability::setShared(reachability);
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    const auto connecting = veltro::getLocalizedString("Chat.Connecting.Title");
    const auto notices = [&] {
        const auto lines = shown(*chat);
        return std::count(lines.begin(), lines.end(), connecting);
    };
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    loop->advance(1.5);
    EXPECT_EQ(notices(), 1);
    EXPECT_FALSE(chat->messageTextView()->isEditable());
    loop->advance(28);
    EXPECT_EQ(notices(), 1) << "tried again before half a minute";
    loop->advance(3);
    EXPECT_EQ(notices(), 2);
    EXPECT_TRUE(ChatInteractorImpl().isChatSessionAlive());
    reachability->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
    const int before = polls();
    loop->advance(31);
    EXPECT_GT(polls(), before);
    EXPECT_TRUE(chat->messageTextView()->isEditable());
    EXPECT_TRUE(ChatInteractorImpl().isChatSessionAlive());
    platform::Reachability::setShared(nullptr);
}

// An answer that says the chat is closed ends it, even while it also tells a
// place in the queue: no queue notice and no further poll.
TEST_F(ChatPresenterTest, AClosedAnswerEndsTheChatWhateverItsQueue) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    answer("GET", kMessagePath, 200,
           R"({"messages":[{"state":"closed","queueDepth":"3","messageText":"You are third in line."}]})", 1);
    for (int i = 0; i < 5 && ChatInteractorImpl().isChatSessionAlive(); ++i) loop->advance(1);
    EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
    const auto lines = shown(*chat);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "You are third in line."), lines.end()) << testing::PrintToString(lines);
    const int after = polls();
    loop->advance(60);
    EXPECT_EQ(polls(), after) << "no poll after the end";
}

// A screen pushed over the chat stops its polling: the answer already on its
// way is still shown, but no further poll is armed. Back on top, the chat
// polls again.
TEST_F(ChatPresenterTest, AScreenOverTheChatStopsItsPollsUntilItIsBackOnTop) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    answer("GET", kMessagePath, 200, R"({"messages":[{"agent.alias":"Ann","messageText":"Still here."}]})", 1);
    push(std::make_shared<platform::ViewController>());
    loop->advance(2);
    const auto lines = shown(*chat);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ann: Still here."), lines.end()) << testing::PrintToString(lines);
    const int covered = polls();
    loop->advance(30);
    EXPECT_EQ(polls(), covered) << "polled while another screen was on top";
    EXPECT_TRUE(ChatInteractorImpl().isChatSessionAlive());
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    loop->advance(3);
    EXPECT_GT(polls(), covered) << "no poll once back on top";
}

// Without an engagement a poll sends nothing and arms nothing.
TEST_F(ChatPresenterTest, APollWithoutAnEngagementSendsNothing) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    ChatInteractorImpl().killChatSession();
    loop->advance(2);
    const int before = polls();
    chat->presenter()->getMessage();
    loop->advance(30);
    EXPECT_EQ(polls(), before);
    EXPECT_FALSE(chat->presenter()->hasArmedPoll());
}

// The yes-or-no answers of the agent's static forms: each sends the value its
// form reads and shows the button's words as the customer's line; the
// authorisation's No cancels the form instead, and without a form nothing is
// sent.
TEST_F(ChatPresenterTest, AYesOrNoAnswerSendsWhatItsFormReads) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    auto presenter = chat->presenter();
    const auto text = [](const char* key) { return veltro::getLocalizedString(key); };
    struct Case {
        std::optional<int> form;
        int tag;
        json sent;  // null: nothing
        std::string line;
    };
    const Case cases[] = {
        {2072, 0, {{"Form_ID", "2072"}, {"data", "No"}}, text("ChatVirtualAgent.DynamicForms.No")},
        {2072, 1, {{"Form_ID", "2072"}, {"data", "Yes"}}, text("ChatVirtualAgent.DynamicForms.Yes")},
        {2075, 0, {{"Form_ID", "2075"}, {"data", "User clicked No"}}, text("ChatVirtualAgent.DynamicForms.No")},
        {2075, 1, {{"Form_ID", "2075"}, {"data", "User clicked Yes"}}, text("ChatVirtualAgent.DynamicForms.Yes")},
        {2087, 1, {{"Form_ID", "2087"}, {"data", text("ChatVirtualAgent.DynamicForms.Authorize")}},
         text("ChatVirtualAgent.DynamicForms.Authorize")},
        {2087, 0, {{"Automaton-Datapass", "User cancelled form"}}, text("ChatVirtualAgent.Forms.Cancelled")},
        {std::nullopt, 1, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.form.value_or(0)) + " / " + std::to_string(c.tag));
        const auto answered = kept()["forms"].size();
        const auto linesBefore = chat->textLines().size();
        presenter->setStaticFormId(c.form);
        presenter->yesOrNoSelected(c.tag);
        loop->runUntilIdle();
        if (c.sent.is_null()) {
            EXPECT_EQ(kept()["forms"].size(), answered);
            EXPECT_EQ(chat->textLines().size(), linesBefore);
            continue;
        }
        ASSERT_EQ(kept()["forms"].size(), answered + 1);
        EXPECT_EQ(kept()["forms"].back(), c.sent);
        EXPECT_EQ(shown(*chat).back(), c.line);
    }
}

// Continue always answers form 2202 and forgets the form once delivered; a
// cancel keeps it; a panel's values go under their keys without the blanks
// around them and with hyphens for spaces, and only the card and bank keys
// spelt exactly so are masked.
TEST_F(ChatPresenterTest, TheOtherAnswersSendWhatTheyReadUnderTheirKeys) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    auto presenter = chat->presenter();
    const std::string masked = ChatInteractorImpl().maskDataPass("4111");
    struct Case {
        const char* name;
        std::function<void()> answer;
        json sent;
        std::string line;
        std::optional<int> formAfter;
    };
    const std::vector<Case> cases = {
        {"continue", [&] { presenter->continueSelected(); }, {{"Form_ID", "2202"}, {"data", "Continue"}},
         veltro::getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton", "LocalizableAccessibility"),
         std::nullopt},
        {"cancel", [&] { presenter->cancelClicked(); }, {{"Automaton-Datapass", "User cancelled form"}},
         veltro::getLocalizedString("ChatVirtualAgent.Forms.Cancelled"), 2075},
        {"panel answer",
         [&] {
             presenter->sendFormData(2092,
                                     {{"Payment method", "card"},
                                      {" \tAmount ", "12.50"},
                                      {"Card_Number", "4111"},
                                      {"Card Number", "4111"},
                                      {"card_number", "4111"}},
                                     "$12.50");
         },
         {{"Form_ID", "2092"},
          {"Payment-method", "card"},
          {"Amount", "12.50"},
          {"Card_Number", masked},
          {"Card-Number", "4111"},
          {"card_number", "4111"}},
         "$12.50", 2075},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->setStaticFormId(2075);
        const auto answered = kept()["forms"].size();
        c.answer();
        loop->runUntilIdle();
        ASSERT_EQ(kept()["forms"].size(), answered + 1);
        EXPECT_EQ(kept()["forms"].back(), c.sent);
        EXPECT_EQ(shown(*chat).back(), c.line);
        EXPECT_EQ(presenter->staticFormId(), c.formAfter);
    }
}

// Once the chat session is over an answer still shows its line and puts the
// message bar back, but nothing is sent and the form is not forgotten.
TEST_F(ChatPresenterTest, AnAnswerAfterTheChatEndedShowsItsLineAndSendsNothing) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    auto presenter = chat->presenter();
    ASSERT_TRUE(presenter->handleForms("<form data-automaton-id=\"2075\">Shall we go on?</form>"));
    ASSERT_TRUE(presenter->isMessageUISwitched());
    ASSERT_EQ(presenter->staticFormId(), 2075);
    presenter->killChat();
    const auto answered = kept()["forms"].size();
    presenter->yesOrNoSelected(1);
    loop->runUntilIdle();
    EXPECT_EQ(shown(*chat).back(), veltro::getLocalizedString("ChatVirtualAgent.DynamicForms.Yes"));
    EXPECT_FALSE(presenter->isMessageUISwitched());
    EXPECT_EQ(kept()["forms"].size(), answered);
    EXPECT_EQ(presenter->staticFormId(), 2075);
}

// A customer line whose send fails says it was not delivered; a tap sends it again.
TEST_F(ChatPresenterTest, AnUndeliveredLineIsMarkedAndATapSendsItAgain) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    fail("POST", kMessagePath, 500, 1);
    ASSERT_TRUE(UIDriver::typeText(chat->messageTextView(), "hi"));
    ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
    loop->runUntilIdle();
    auto line = chat->textLines().back();
    EXPECT_EQ(line->displayText, "hi");
    EXPECT_TRUE(line->notDelivered);
    EXPECT_TRUE(kept()["lines"].empty());
    ASSERT_TRUE(UIDriver::selectRow(chat->tableView(), {0, static_cast<int>(chat->textLines().size()) - 1}));
    loop->runUntilIdle();
    EXPECT_FALSE(line->notDelivered);
    EXPECT_EQ(kept()["lines"], json::array({"hi"}));
}

// The message field's "Message" is its placeholder, never its text: the
// outline shows the field empty, Send with nothing typed sends nothing, and
// after a line is sent the field is empty again, in or out of editing.
TEST_F(ChatPresenterTest, TheMessageFieldsPlaceholderIsNeverItsTextNorSent) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    auto field = chat->messageTextView();
    const auto placeholder = veltro::getLocalizedString("Message");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->placeholder(), placeholder);
    EXPECT_NE(platform::OutlineRenderer::render(*window).find("<" + placeholder + ": >"), std::string::npos)
        << platform::OutlineRenderer::render(*window);

    const auto sentBefore = kept()["lines"].size();
    EXPECT_FALSE(UIDriver::tapButton(chat->sendButton())) << "nothing typed, nothing to send";
    loop->runUntilIdle();
    EXPECT_EQ(kept()["lines"].size(), sentBefore);

    ASSERT_TRUE(UIDriver::typeText(field, "hi"));
    field->resignFirstResponder();
    EXPECT_EQ(field->text(), "hi");
    ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
    loop->runUntilIdle();
    EXPECT_EQ(kept()["lines"].back(), "hi");
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(field->becomeFirstResponder());
    field->resignFirstResponder();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(kept()["lines"].size(), sentBefore + 1);
}

// A line sent in a long conversation adds its row at the end: the rows in
// sight above it keep their cells (none is handed out again) and the new
// line comes into sight.
TEST_F(ChatPresenterTest, ALineSentInALongConversationLeavesTheRowsAboveAsTheyAre) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    std::vector<std::shared_ptr<veltro::MessageViewModel>> earlier = chat->messagesArray();
    for (int i = 0; i < 400; ++i) {
        earlier.push_back(veltro::MessageViewModel::make("Earlier line " + std::to_string(i), i % 2 == 0));
    }
    chat->setMessagesArray(earlier);
    chat->reloadTable();
    auto table = chat->tableView();
    const int rows = table->numberOfRows(0);
    ASSERT_GT(rows, 400);
    std::map<const platform::TableViewCell*, int> reuses;
    for (const auto& cell : table->visibleCells()) reuses[cell.get()] = cell->reuseCount();
    ASSERT_FALSE(reuses.empty());

    ASSERT_TRUE(UIDriver::typeText(chat->messageTextView(), "the newest line"));
    ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
    loop->runUntilIdle();
    ASSERT_EQ(table->numberOfRows(0), rows + 1);
    ASSERT_TRUE(table->cellForRow({0, rows})) << "the new line is in sight";
    EXPECT_EQ(chat->textLines().back()->displayText, "the newest line");
    int kept = 0;
    for (const auto& ip : table->indexPathsForVisibleRows()) {
        if (ip.row == rows) continue;
        const auto cell = table->cellForRow(ip);
        auto before = reuses.find(cell.get());
        ASSERT_NE(before, reuses.end()) << "row " << ip.row << " got another cell";
        EXPECT_EQ(cell->reuseCount(), before->second) << "row " << ip.row << " was handed out again";
        ++kept;
    }
    EXPECT_GT(kept, 0);
}

// A form answer whose data pass fails is marked too and goes again, as it was.
TEST_F(ChatPresenterTest, AnUndeliveredFormAnswerGoesAgainOnATap) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(5);  // the ZIP code form
    loop->runUntilIdle();
    fail("POST", "/engagementAPI/v2/customer/dataPass", 500, 1);
    chat->presenter()->formDetailsSubmitted(2085, {{"Zip_Code", "10001"}}, "10001");
    loop->runUntilIdle();
    auto line = chat->textLines().back();
    EXPECT_EQ(line->displayText, "10001");
    EXPECT_TRUE(line->notDelivered);
    const auto answered = kept()["forms"].size();
    ASSERT_TRUE(UIDriver::selectRow(chat->tableView(), {0, static_cast<int>(chat->textLines().size()) - 1}));
    loop->runUntilIdle();
    EXPECT_FALSE(line->notDelivered);
    ASSERT_EQ(kept()["forms"].size(), answered + 1);
    EXPECT_EQ(kept()["forms"].back(), (json{{"Form_ID", "2085"}, {"Zip_Code", "10001"}}));

    // A continue that goes again clears its form once delivered, as the first send would have.
    auto presenter = chat->presenter();
    presenter->setStaticFormId(2075);
    fail("POST", "/engagementAPI/v2/customer/dataPass", 500, 1);
    presenter->continueSelected();
    loop->runUntilIdle();
    auto resent = chat->textLines().back();
    ASSERT_TRUE(resent->notDelivered);
    EXPECT_EQ(presenter->staticFormId(), 2075) << "an undelivered continue keeps its form";
    ASSERT_TRUE(UIDriver::selectRow(chat->tableView(), {0, static_cast<int>(chat->textLines().size()) - 1}));
    loop->runUntilIdle();
    EXPECT_FALSE(resent->notDelivered);
    EXPECT_EQ(kept()["forms"].back(), (json{{"Form_ID", "2202"}, {"data", "Continue"}}));
    EXPECT_EQ(presenter->staticFormId(), std::nullopt) << "delivered on the second send";
}

// The options of a multiple choice, as the selection panel joins them, show
// one per line in the customer's line, without the markup between them.
TEST_F(ChatPresenterTest, AMultipleChoiceAnswerShowsTheOptionsOnePerLine) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(5);
    loop->runUntilIdle();
    chat->presenter()->formDetailsSubmitted(52, {{"What-is-happening", "no-charge,no-signal"}},
                                            "It does not charge <br> It has no signal");
    loop->runUntilIdle();
    EXPECT_EQ(chat->textLines().back()->displayText, "It does not charge\nIt has no signal");
    EXPECT_EQ(kept()["forms"].back(), (json{{"Form_ID", "52"}, {"What-is-happening", "no-charge,no-signal"}}));
}

// Each kind of form puts up its own control in place of the message bar,
// titled for what it asks: two buttons for a question (the negative on the
// left, tag 0), one button for a date, a continue or the bottom sheet. A line
// with several forms is the first of the search order; a static form keeps
// the dynamic message and a dynamic one the static id, except that a form sent
// as data under a static kind has no static id; a question sent as data has
// no control.
TEST_F(ChatPresenterTest, EachFormPutsUpItsOwnControl) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    auto presenter = chat->presenter();
    const auto text = [](const char* key) { return veltro::getLocalizedString(key); };
    const auto form = [](int id) { return "<form data-automaton-id=\"" + std::to_string(id) + "\">Question?</form>"; };
    const auto data = [](int id, std::optional<std::string> title) {
        json datapass{{"Form_ID", 7}, {"title", "Choose"}, {"items", json::array({{{"value", "A"}, {"text", "A"}}})}};
        if (title) datapass["action_button_title"] = *title;
        return json{{"data", {{"automatonID", id}, {"datapass", datapass}}}}.dump();
    };
    const auto earlier = veltro::BaseEntity::parse<rizirara::DynamicMessageText>(data(2229, std::string("Earlier")));
    ASSERT_TRUE(earlier);
    struct Case {
        const char* what;
        std::string line;
        bool handled;
        std::vector<std::string> titles;  // left to right; a pair: the left tagged 0, the right 1
        std::optional<int> staticId;      // afterwards (9 before each case)
        bool keepsEarlierMessage;         // else the line's own
    };
    const std::vector<Case> cases{
        {"a question", form(2075), true, {text("ChatVirtualAgent.DynamicForms.No"), text("ChatVirtualAgent.DynamicForms.Yes")}, 2075, true},
        {"the other question", form(2072), true, {text("ChatVirtualAgent.DynamicForms.No"), text("ChatVirtualAgent.DynamicForms.Yes")}, 2072, true},
        {"an authorisation", form(2087), true,
         {text("ChatVirtualAgent.DynamicForms.CancelButton"), text("ChatVirtualAgent.DynamicForms.Authorize")}, 2087, true},
        {"a continue and a question: the question", form(2202) + form(2075), true,
         {text("ChatVirtualAgent.DynamicForms.No"), text("ChatVirtualAgent.DynamicForms.Yes")}, 2075, true},
        {"a continue", form(2202), true, {text("ChatVirtualAgent.DynamicForms.ContinueButton")}, 2202, true},
        {"a payment date", form(2097), true, {text("ChatVirtualAgent.DynamicForms.ActionsButton")}, 2097, true},
        {"a card expiry", form(2084), true, {text("ChatVirtualAgent.DynamicForms.ActionsButton")}, 2084, true},
        {"dates", form(2112), true, {text("ChatVirtualAgent.StaticForms.ChooseDates")}, 2112, true},
        {"a text", form(2082), true, {text("ChatVirtualAgent.StaticForms.TextEntryActionButton")}, 2082, true},
        {"card details", form(2100), true, {text("ChatVirtualAgent.StaticForms.TextEntryActionButton")}, 2100, true},
        {"an account check", form(2048), true, {text("ChatVirtualAgent.DynamicForms.ActionsButton")}, 2048, true},
        {"an edit authorisation", form(2108), true, {text("ChatVirtualAgent.DynamicForms.ActionsButton")}, 2108, true},
        {"an edit authorisation sent as data", data(2108, std::nullopt), true,
         {text("ChatVirtualAgent.DynamicForms.ActionsButton")}, std::nullopt, true},
        {"a choice titled by the agent", data(2115, std::string("Pick one")), true, {"Pick one"}, 9, false},
        {"a choice without a title", data(2116, std::nullopt), true, {text("ChatVirtualAgent.DynamicForms.ActionsButton")}, 9, false},
        {"a question sent as data", data(2075, std::nullopt), false, {}, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (presenter->isMessageUISwitched()) presenter->switchMessageViewUI();
        presenter->setStaticFormId(9);
        presenter->setDynamicMessage(earlier);
        EXPECT_EQ(presenter->handleForms(c.line), c.handled);
        EXPECT_EQ(presenter->isMessageUISwitched(), c.handled);
        EXPECT_EQ(presenter->staticFormId(), c.staticId);
        if (c.keepsEarlierMessage) {
            EXPECT_EQ(presenter->dynamicMessage(), earlier);
        } else {
            ASSERT_TRUE(presenter->dynamicMessage());
            EXPECT_NE(presenter->dynamicMessage(), earlier);
        }
        std::vector<std::string> titles;
        std::vector<int> tags;
        if (auto control = chat->buttonsViewSubview(); control && c.handled) {
            for (const auto& button : veltro::testing::viewsOfKind<platform::Button>(control)) {
                titles.push_back(button->currentTitle());
                tags.push_back(button->tag());
            }
        }
        EXPECT_EQ(titles, c.titles);
        if (titles.size() == 2) {
            EXPECT_EQ(tags, (std::vector<int>{0, 1}));
        }
    }
}

// A form that arrives while another's control shows replaces that control;
// the message bar stays hidden.
TEST_F(ChatPresenterTest, ASecondFormReplacesTheControlShown) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    auto presenter = chat->presenter();
    ASSERT_TRUE(presenter->handleForms("<form data-automaton-id=\"2085\">ZIP?</form>"));
    ASSERT_TRUE(presenter->handleForms("<form data-automaton-id=\"2202\">Go on?</form>"));
    EXPECT_TRUE(presenter->isMessageUISwitched());
    EXPECT_TRUE(chat->bottomView()->isHidden());
    EXPECT_FALSE(chat->buttonsView()->isHidden());
    auto area = std::dynamic_pointer_cast<platform::StackView>(chat->buttonsView());
    ASSERT_TRUE(area);
    ASSERT_EQ(area->arrangedSubviews().size(), 1u);
    EXPECT_EQ(area->arrangedSubviews().front(), chat->buttonsViewSubview());
    auto button = formButton(*chat);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->currentTitle(), veltro::getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton"));
}

// A line that is no form, or a form no control answers, leaves the message bar
// in place; only a form whose id cannot be read is told to the agent as one
// this application does not support.
TEST_F(ChatPresenterTest, AFormWithoutAControlKeepsTheMessageBar) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    auto presenter = chat->presenter();
    struct Case {
        const char* text;
        bool toldUnsupported;
    };
    const Case cases[] = {
        {"Is there anything else?", false},
        {"<form data-automaton-id=\"9999\">What now?</form>", true},
        {"<form data-automaton-id='2085'>ZIP?</form>", true},
        {R"({"data": {"automatonID": 1234, "datapass": {}}})", false},
        {R"({"data": {"automatonID": "2115", "datapass": {}}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto before = kept()["forms"].size();
        EXPECT_FALSE(presenter->handleForms(c.text));
        loop->runUntilIdle();
        EXPECT_FALSE(presenter->isMessageUISwitched());
        EXPECT_FALSE(chat->bottomView()->isHidden());
        const auto forms = kept()["forms"];
        EXPECT_EQ(forms.size(), before + (c.toldUnsupported ? 1 : 0));
        if (c.toldUnsupported && forms.size() > before) {
            EXPECT_EQ(forms.back(), (json{{"data", "MOBILEFORM_NOT_SUPPORTED"}}));
        }
    }
}

// The background poller: a second start keeps one chain; failures are tried
// again every 2 seconds while the chat is alive, without counting against the
// chat's limit of failures.
TEST_F(ChatPresenterTest, TheBackgroundPollerKeepsOneChainAndRetriesFailures) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    chat->presenter()->keepCheckingForMessagesInBackground();
    auto poller = ChatBackgroundManager::sharedInstance();
    const int first = polls();
    poller->startPollingForMessagesFromAgent();
    loop->advance(10);
    EXPECT_LE(polls() - first, 6) << "one poll every 2 seconds";

    fail("GET", kMessagePath, 500, 12);
    const int failing = polls();
    loop->advance(30);
    EXPECT_TRUE(poller->isPolling());
    EXPECT_GE(polls() - failing, 12) << "each failure tried again 2 s later";
    EXPECT_FALSE(ChatInteractorImpl().shouldTerminateChat()) << "the failures away from the screen counted";
}

// Stopped, the background poller shows no news at once, and an agent's line
// from a poll still on its way when it stopped is left to the chat screen's
// own poll: it is kept nowhere and switches the icon to no news.
TEST_F(ChatPresenterTest, APollOnItsWayWhenTheBackgroundPollerStopsAddsNothing) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    ChatInteractorImpl().setChatIconFor(true);
    sandbox::Fault late;
    late.method = "GET";
    late.path = kMessagePath;
    late.status = 200;
    late.body = R"({"messages":[{"state":"ASSIGNED","agent.alias":"Ann","messageText":"Are you still there?"}]})";
    late.delayMs = 1500;
    late.times = 1;
    auto poller = ChatBackgroundManager::sharedInstance();
    veltro::ChatMessagesHolder::sharedInstance().save({veltro::MessageViewModel::make("Ann: Hi, I am Ann.", false)});
    server->addFault(late);
    chat->presenter()->keepCheckingForMessagesInBackground();
    loop->advance(0.5);
    ASSERT_TRUE(poller->isPolling());
    const int asked = polls();
    poller->stopPollingForMessages();
    EXPECT_EQ(ChatInteractorImpl().chatIcon(), "chat-icon-active");
    loop->advance(3);
    EXPECT_EQ(ChatInteractorImpl().chatIcon(), "chat-icon-active");
    EXPECT_EQ(polls(), asked) << "no poll after the stop";
    const auto& kept = veltro::ChatMessagesHolder::sharedInstance().getTranscript();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 1u) << "nothing kept of the late line";
}

// The conversation does not show an agent's line twice in a row, but for the
// notice that the chat is connecting again, which says so each time; the
// customer's own lines all show. Once the chat has ended no line is added.
TEST_F(ChatPresenterTest, TheConversationShowsNoAgentsLineTwiceInARow) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    const auto connecting = veltro::getLocalizedString("Chat.Connecting.Title");
    const auto agent = [](const std::string& text) { return veltro::MessageViewModel::make(text, false); };
    const auto customer = [](const std::string& text) { return veltro::MessageViewModel::make(text, true); };
    const auto before = chat->messagesArray().size();
    for (const auto& line : {agent("Ann: Hello"), agent("Ann: Hello"), agent(connecting), agent(connecting),
                             customer("hi"), customer("hi")}) {
        chat->appendChatWith(line);
    }
    loop->runUntilIdle();
    std::vector<std::string> added;
    for (std::size_t i = before; i < chat->messagesArray().size(); ++i) {
        added.push_back(chat->messagesArray()[i]->displayText.value_or(""));
    }
    EXPECT_EQ(added, (std::vector<std::string>{"Ann: Hello", connecting, connecting, "hi", "hi"}));

    ASSERT_EQ(chat->navigationItem().rightBarButtonItems().size(), 1u);
    ASSERT_TRUE(UIDriver::tapBarButton(chat->navigationItem().rightBarButtonItems().front(), chat)) << "End";
    loop->runUntilIdle();
    const auto ended = chat->messagesArray().size();
    chat->appendChatWith(agent("Ann: Are you there?"));
    chat->appendChatWith(customer("yes"));
    loop->runUntilIdle();
    EXPECT_EQ(chat->messagesArray().size(), ended);
}

// The kept transcript takes a line only once a transcript of this chat was
// kept, and not a repeat of its last line; once the chat is over it holds
// nothing, whatever was kept.
TEST_F(ChatPresenterTest, TheKeptTranscriptTakesOnlyNewLinesOfTheLiveChat) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    auto& holder = veltro::ChatMessagesHolder::sharedInstance();
    const auto line = [](const char* text) { return veltro::MessageViewModel::make(std::string(text), false); };
    holder.clearTranscript();
    holder.updateTranscriptWith(line("Ann: Hello"));
    EXPECT_FALSE(holder.getTranscript()) << "nothing kept before a save";
    holder.save({});
    holder.updateTranscriptWith(line("Ann: Hello"));
    ASSERT_TRUE(holder.getTranscript());
    EXPECT_TRUE(holder.getTranscript()->empty()) << "an empty transcript takes no line";
    holder.save({line("Hi Pat")});
    holder.updateTranscriptWith(line("Ann: Hello"));
    holder.updateTranscriptWith(line("Ann: Hello"));
    holder.updateTranscriptWith(line("Ann: How can I help?"));
    ASSERT_TRUE(holder.getTranscript());
    std::vector<std::string> kept;
    for (const auto& each : *holder.getTranscript()) kept.push_back(each->displayText.value_or(""));
    EXPECT_EQ(kept, (std::vector<std::string>{"Hi Pat", "Ann: Hello", "Ann: How can I help?"}));
    ChatInteractorImpl().killChatSession();
    EXPECT_FALSE(holder.getTranscript()) << "the chat is over";
    holder.save({line("Hi Pat")});
    EXPECT_FALSE(holder.getTranscript()) << "kept after the end, for no chat";
}

TEST_F(ChatPresenterTest, TheBackgroundPollerEndsWhenTheChatIsClosed) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    chat->presenter()->keepCheckingForMessagesInBackground();
    auto poller = ChatBackgroundManager::sharedInstance();
    EXPECT_TRUE(poller->isPolling());
    ChatInteractorImpl().killChatSession();
    loop->advance(4);
    EXPECT_FALSE(poller->isPolling());
    const int after = polls();
    loop->advance(10);
    EXPECT_EQ(polls(), after);
}

// The content server's reasons document answered with `body`.
sandbox::Fault reasonsDocument(std::string body) {
    sandbox::Fault document;
    document.method = "GET";
    document.path = "/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json";
    document.status = 200;
    document.body = std::move(body);
    return document;
}

// A reasons document without reasons shows the form without any: Start stays off.
TEST_F(ChatPresenterTest, AnEmptyReasonsDocumentShowsNoReasonsAndStartStaysOff) {
    server->addFault(reasonsDocument(R"({"components": []})"));
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    auto presenter = survey->presenter();
    EXPECT_TRUE(presenter->chatReasons().empty());
    EXPECT_EQ(presenter->viewManager()->surveyReasonsTable()->numberOfRows(0), 0);
    ASSERT_TRUE(UIDriver::typeText(presenter->customerNameField(), "Pat"));
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->rightButton()->isEnabled());
}

// Only the first component's reasons are offered, in the order of their codes.
TEST_F(ChatPresenterTest, OnlyTheFirstComponentsReasonsAreOffered) {
    server->addFault(reasonsDocument(R"({"components": [
        {"ComponentProperties": {"chatReasons": [{"code": "9", "title": "Other", "initialMessage": "m9"},
                                                 {"code": "10", "title": "Bill", "initialMessage": "m10"}]}},
        {"ComponentProperties": {"chatReasons": [{"code": "1", "title": "Second", "initialMessage": "m1"}]}}]})"));
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    auto presenter = survey->presenter();
    ASSERT_EQ(presenter->chatReasons().size(), 2u);
    EXPECT_EQ(presenter->viewManager()->surveyReasonsTable()->numberOfRows(0), 2);
    EXPECT_TRUE(UIDriver::findText(window, "Bill"));
    EXPECT_FALSE(UIDriver::findText(window, "Second"));
}

// A second tap on Start before the answers is refused: one engagement, one chat screen.
TEST_F(ChatPresenterTest, StartIsOffWhileTheChatStarts) {
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    fillForm(*survey, {});
    auto start = survey->presenter()->rightButton();
    ASSERT_TRUE(UIDriver::tapButton(start));
    // Start is off until the chat screen is there.
    EXPECT_FALSE(UIDriver::tapButton(start));
    loop->runUntilIdle();
    EXPECT_EQ(engagements().size(), 1u);
    const auto& stack = selectedStack()->viewControllers();
    EXPECT_EQ(std::count_if(stack.begin(), stack.end(),
                            [](const auto& screen) { return std::dynamic_pointer_cast<ChatViewController>(screen) != nullptr; }),
              1);
}

// The message field grows with the first lines typed up to its limit; past it
// the text scrolls inside the field, which keeps its height however long the
// text, and Send brings the field back to one line.
TEST_F(ChatPresenterTest, ALongMessageScrollsInsideAFieldThatStopsGrowing) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    auto field = chat->messageTextView();
    // The height the screen's layout gives the field at the window's width.
    const auto height = [&] { return field->fittingHeight(window->frame().width); };
    const double oneLine = height();
    EXPECT_EQ(oneLine, ChatViewController::messageTextViewDefaultHeight);

    // A word at a time, as typed: about 40 lines of text in all.
    std::vector<double> heights;
    for (int word = 0; word < 240; ++word) {
        ASSERT_TRUE(UIDriver::typeText(field, "words "));
        loop->runUntilIdle();
        heights.push_back(height());
    }
    const double tallest = *std::max_element(heights.begin(), heights.end());
    EXPECT_GT(tallest, oneLine) << "the field grows with its first lines";
    EXPECT_LE(tallest, ChatViewController::messageTextViewHeightLimit);
    // The last three quarters of the text (lines past the limit) changed nothing.
    EXPECT_EQ(heights[60], tallest);
    EXPECT_EQ(heights.back(), tallest);
    EXPECT_TRUE(field->isScrollEnabled());

    // Emptied, the field is one line high again, and grows anew.
    const std::string text = field->text();
    field->userReplaceText({0, platform::Graphemes::count(text)}, "");
    loop->runUntilIdle();
    EXPECT_EQ(height(), oneLine);
    ASSERT_TRUE(UIDriver::typeText(field, text.substr(0, 120)));
    loop->runUntilIdle();
    EXPECT_GT(height(), oneLine);

    ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
    loop->runUntilIdle();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(height(), oneLine);
}

// The survey notice after a chat the customer ends: only a conversation with
// an agent (three of the agent's or the service's lines, the end line among
// them, and one of the customer's) earns one; the end is sent either way.
TEST_F(ChatPresenterTest, OnlyAConversationWithAnAgentEndsWithTheSurveyNotice) {
    struct Case {
        const char* what;
        int step;          // how far the chat service's script has played
        bool customerLine; // whether the customer wrote a line
        bool survey;
    };
    const Case cases[] = {
        {"ended in the queue, after a line of the customer's", 0, true, false},
        {"ended with the agent there, without a line of the customer's", 2, false, false},
        {"ended with the agent there, after a line of the customer's", 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::UserNotificationCenter::current()->removePendingNotificationRequests({"CHAT_SURVEY_NOTIFICATION"});
        const auto ids = engagements().size();
        auto chat = startChat();
        ASSERT_TRUE(chat);
        ASSERT_EQ(engagements().size(), ids + 1);
        const std::string id = "ENG-" + std::to_string(ids + 1);
        if (c.step > 0) pollUntilStep(c.step, id);
        if (c.customerLine) {
            ASSERT_TRUE(UIDriver::typeText(chat->messageTextView(), "hi"));
            ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
            loop->runUntilIdle();
        }
        const auto& end = chat->navigationItem().rightBarButtonItems();
        ASSERT_EQ(end.size(), 1u);
        ASSERT_TRUE(UIDriver::tapBarButton(end[0], chat));
        loop->runUntilIdle();
        EXPECT_TRUE(kept(id).value("endedByCustomer", false));
        bool scheduled = false;
        for (const auto& request : platform::UserNotificationCenter::current()->pendingNotificationRequests()) {
            scheduled = scheduled || request.identifier == "CHAT_SURVEY_NOTIFICATION";
        }
        EXPECT_EQ(scheduled, c.survey);
        // Done leaves the ended chat; the next case starts another.
        const auto& done = chat->navigationItem().rightBarButtonItems();
        ASSERT_EQ(done.size(), 1u);
        ASSERT_TRUE(UIDriver::tapBarButton(done[0], chat));
        loop->runUntilIdle();
    }
}

// The keyboard lifts the lines by its height once, however often it says it
// shows; a touch on the screen beside the lines, or the keyboard gone, puts
// the usual insets back.
TEST_F(ChatPresenterTest, TheKeyboardLiftsTheLinesOnceAndATouchBesideThemPutsThemBack) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    auto table = chat->tableView();
    const platform::EdgeInsets usual{10, 0, 10, 0};
    const auto shows = [](double height) {
        platform::Notification notice;
        notice.name = platform::Keyboard::kWillShowNotification;
        notice.userInfo[platform::Keyboard::kHeightKey] = height;
        return notice;
    };
    chat->keyBoardWillShow(shows(300));
    chat->keyBoardWillShow(shows(120));
    EXPECT_EQ(table->contentInset(), (platform::EdgeInsets{10, 0, 300, 0}));
    EXPECT_EQ(chat->messageViewBottom(), 300);

    chat->touchesBegan();
    EXPECT_EQ(table->contentInset(), usual);
    EXPECT_EQ(table->scrollIndicatorInsets(), usual);

    chat->keyBoardWillHide({});
    EXPECT_EQ(chat->messageViewBottom(), 0);
    chat->keyBoardWillShow(shows(120));
    EXPECT_EQ(table->contentInset(), (platform::EdgeInsets{10, 0, 120, 0}));
    chat->keyBoardWillHide({});
    chat->keyBoardDidHide({});
    EXPECT_EQ(table->contentInset(), usual);
    EXPECT_FALSE(chat->isKeyboardShown());
}

} // namespace chat_presenter_tests

namespace chat_presenter_tests {

// The post-chat survey's link names the engagement, its agent (the unknown
// agent's number while none has joined), the queue and the chat's entry
// point, in the order the survey service reads them; without the cached
// engagement's queue there is no link.
TEST_F(ChatPresenterTest, TheSurveyLinkNamesTheEngagementItsAgentAndItsQueue) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    const auto link = [&](const std::string& agent) {
        return "https://" + veltro::BuildSettings::current().chatSurveyHost() + "?eChat&sesid=ENG-1&agentid=" + agent +
               "&returning=0&queue=VLT-CARE&enterqueue=VLT-CR-APPCHAT-R-ContactUs&langnumber=11"
               "&enterurl=VLT-CR-APPCHAT-R-ContactUs";
    };
    EXPECT_EQ(chat->presenter()->createSurveyURL(), link("999999999")) << "queued: no agent yet";
    pollUntilStep(2);
    const auto agent = ChatInteractorImpl().agentCid();
    EXPECT_NE(agent, "999999999") << "the agent who joined";
    EXPECT_EQ(chat->presenter()->createSurveyURL(), link(agent));

    // The customer's end is reported as the chat's completion.
    const auto& end = chat->navigationItem().rightBarButtonItems();
    ASSERT_EQ(end.size(), 1u);
    ASSERT_TRUE(UIDriver::tapBarButton(end[0], chat));
    loop->runUntilIdle();
    const auto page = std::find_if(analytics->events.begin(), analytics->events.end(),
                                   [](const auto& event) { return event.kind == "page" && event.name.find("Chat End") != std::string::npos; });
    ASSERT_NE(page, analytics->events.end());
    EXPECT_EQ(page->data.count("app.selfServiceComplete") ? page->data.at("app.selfServiceComplete") : "<none>", "1");
    EXPECT_FALSE(page->data.count("app.selfServiceInitiation"));
    EXPECT_EQ(page->data.count("app.selfServiceType") ? page->data.at("app.selfServiceType") : "<none>", "In-App Chat");
}

// Ending the chat while a form's control stands in the message bar's place
// puts the message bar back and forgets the control.
TEST_F(ChatPresenterTest, AnEndWhileAFormIsShownPutsTheMessageBarBack) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(5);
    loop->runUntilIdle();
    ASSERT_TRUE(chat->presenter()->isMessageUISwitched()) << "the ZIP code form's control is shown";
    ASSERT_TRUE(chat->bottomView()->isHidden());
    const auto& end = chat->navigationItem().rightBarButtonItems();
    ASSERT_EQ(end.size(), 1u);
    ASSERT_TRUE(UIDriver::tapBarButton(end[0], chat));
    loop->runUntilIdle();
    EXPECT_FALSE(chat->presenter()->isMessageUISwitched());
    EXPECT_FALSE(chat->bottomView()->isHidden());
    EXPECT_TRUE(chat->buttonsView()->isHidden());
    EXPECT_FALSE(chat->buttonsViewSubview());
}

// Hiding the chat is reported once, as the hide it is; the chat goes on.
TEST_F(ChatPresenterTest, HidingTheChatIsReportedAsTheHide) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    const auto before = analytics->events.size();
    ASSERT_TRUE(UIDriver::tapBarButton(chat->navigationItem().leftBarButtonItems().at(0), chat));
    loop->runUntilIdle();
    std::vector<std::string> hides;
    for (std::size_t i = before; i < analytics->events.size(); ++i) {
        const auto& event = analytics->events[i];
        const auto shown = event.data.find("app.nonOfferImpression");
        if (event.kind == "action" && shown != event.data.end()) hides.push_back(shown->second);
    }
    EXPECT_EQ(hides, std::vector<std::string>{"Chat : Hide Chat"});
    EXPECT_TRUE(ChatInteractorImpl().isChatSessionAlive());
}

} // namespace chat_presenter_tests
