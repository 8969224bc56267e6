#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Views/ChatCell.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace chat_conversation_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::ChatInteractorImpl;
using veltro::ChatViewController;
using veltro::testing::SandboxScreenTest;

class ChatConversation : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        // The remote configuration holds the greeting's format.
        bool configured = false;
        veltro::ConfigManager().setConfigData([&configured] { configured = true; },
                                              [](std::shared_ptr<veltro::ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(configured);
    }
    void TearDown() override {
        ChatInteractorImpl().killChatSession();
        SandboxScreenTest::TearDown();
    }

    // An engagement of the default line, as the set-up form starts one.
    void engage() {
        bool engaged = false;
        ChatInteractorImpl chat;
        chat.setCustomer("Pat");
        chat.makeChatEngagementRequest(
            "5555550100", "BILL", "My bill",
            [&engaged](std::shared_ptr<rizirara::ChatEngagementEntity>) { engaged = true; },
            [](std::shared_ptr<veltro::ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(engaged);
    }

    // The chat screen opened as the set-up form opens it: polling started, then pushed.
    std::shared_ptr<ChatViewController> openChat() {
        auto screen = std::dynamic_pointer_cast<ChatViewController>(
            platform::Storyboard::named("Chat")->instantiateInitialViewController());
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        screen->presenter()->getMessage();
        push(screen);
        return screen;
    }

    static std::vector<std::string> shown(const ChatViewController& screen) {
        std::vector<std::string> lines;
        for (const auto& line : screen.textLines()) lines.push_back(line->displayText.value_or(""));
        return lines;
    }

    json kept() {
        auto all = server->documents().get("chat-service", "engagements");
        auto id = ChatInteractorImpl().engagementId();
        return all && id && all->contains(*id) ? (*all)[*id] : json();
    }
};

TEST_F(ChatConversation, PollsShowTheQueueTheAgentTypingAndTheLinesAndACustomerLineIsSentOnce) {
    engage();
    platform::AccessibilityNotice::clearNotices();
    auto screen = openChat();
    ASSERT_TRUE(screen);
    // The greeting, the queue notice, then the next poll 15 seconds later.
    EXPECT_EQ(shown(*screen), (std::vector<std::string>{"Hi Pat, thanks for contacting us. An agent will be with you shortly.",
                                                        "You are next in line."}));
    loop->advance(14);
    EXPECT_EQ(kept()["step"], 1);
    loop->advance(1);
    EXPECT_EQ(kept()["step"], 2);  // assigned
    loop->advance(1);
    EXPECT_FALSE(screen->agentTypingView()->isHidden());
    EXPECT_EQ(screen->agentTypingLabel()->text(), "Ann is typing");
    loop->advance(1);
    EXPECT_TRUE(screen->agentTypingView()->isHidden());
    EXPECT_EQ(shown(*screen).back(), "Ann: Hi, I am Ann. How can I help?");

    ASSERT_TRUE(UIDriver::typeText(screen->messageTextView(), "hi"));
    ASSERT_TRUE(UIDriver::tapButton(screen->sendButton()));
    loop->runUntilIdle();
    EXPECT_EQ(shown(*screen).back(), "hi");
    EXPECT_EQ(kept()["lines"], json::array({"hi"}));
    // The queue's and the agent's lines are said as they come, wherever the
    // person is; their own line is not said back to them.
    const auto said = platform::AccessibilityNotice::announcements();
    const auto heard = [&said](const std::string& line) { return std::find(said.begin(), said.end(), line) != said.end(); };
    EXPECT_TRUE(heard("You are next in line."));
    EXPECT_TRUE(heard("Ann: Hi, I am Ann. How can I help?"));
    EXPECT_FALSE(heard("hi"));
}

// A link in the agent's line that names none of the application's pages opens
// outside it and the chat stays; a sign-in link brings the sign-in over the
// chat, which stays under it; a link to one of its pages is taken there, and
// the chat goes to the background with its session alive.
TEST_F(ChatConversation, ALinkInALineOpensOutsideOrIsRoutedAndOnlyASignInKeepsTheChat) {
    engage();
    auto screen = openChat();
    ASSERT_TRUE(screen);
    auto navigation = screen->navigationController();
    ASSERT_TRUE(navigation);
    const std::string outside = "https://help.example.org/answers/roaming";
    const std::string signIn = "https://www.veltro.example/login";
    const std::string bill = "https://www.veltro.example/billing/";
    screen->appendChatWith(veltro::MessageViewModel::make("Ann: See <a href=\"" + outside + "\">roaming</a>, <a href=\"" +
                                                              signIn + "\">sign in</a> or <a href=\"" + bill +
                                                              "\">your bill</a>.",
                                                          false));
    loop->runUntilIdle();
    const int row = static_cast<int>(screen->textLines().size()) - 1;
    const auto bubble = [&] {
        auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(screen->tableView()->cellForRow({0, row}));
        return cell ? cell->messageTextView() : nullptr;
    };
    const auto chatInStack = [&] {
        const auto stack = navigation->viewControllers();
        return std::find(stack.begin(), stack.end(), screen) != stack.end();
    };
    const auto& opened = platform::Application::shared()->openedURLs();
    const auto openedBefore = opened.size();

    ASSERT_TRUE(UIDriver::tapLink(bubble(), outside).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_EQ(opened.size(), openedBefore + 1);
    EXPECT_EQ(opened.back(), outside);
    EXPECT_EQ(navigation->topViewController(), screen);

    ASSERT_TRUE(UIDriver::tapLink(bubble(), signIn).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(opened.size(), openedBefore + 1) << "routed inside, not opened outside";
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::LoginVC>(navigation->topViewController()))
        << kindOf(navigation->topViewController());
    EXPECT_TRUE(chatInStack()) << "the sign-in leaves the chat where it is";
    navigation->popViewController(false);
    loop->runUntilIdle();
    ASSERT_EQ(navigation->topViewController(), screen);

    ASSERT_TRUE(UIDriver::tapLink(bubble(), bill).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(opened.size(), openedBefore + 1);
    EXPECT_FALSE(chatInStack()) << "the chat went to the background";
    EXPECT_TRUE(ChatInteractorImpl().isChatSessionAlive());
}

// A line of the agent's that brings a form is said by its question, as its
// bubble reads, never by the markup the form came in.
TEST_F(ChatConversation, AnAgentsFormLineIsSaidWithoutItsMarkup) {
    engage();
    platform::AccessibilityNotice::clearNotices();
    auto screen = openChat();
    ASSERT_TRUE(screen);
    loop->advance(15);
    for (int poll = 0; poll < 4; ++poll) loop->advance(1);
    ASSERT_EQ(shown(*screen).back().find("What is the ZIP code of the account?") != std::string::npos, true)
        << shown(*screen).back();
    const auto said = platform::AccessibilityNotice::announcements();
    std::string all;
    for (const auto& line : said) all += line + " | ";
    EXPECT_NE(std::find(said.begin(), said.end(), "Ann: What is the ZIP code of the account?"), said.end()) << all;
    for (const auto& line : said) EXPECT_EQ(line.find('<'), std::string::npos) << line;
}

// The message holds no more than a chat line carries: a long text pasted
// keeps what fits, cut where a character starts, and a note says so (and is
// said) as the message reaches that length, until it is shorter; such a
// message is sent and delivered whole. Send answers only while there is a message to send.
TEST_F(ChatConversation, TheMessageHoldsWhatALineCarriesAndSendAnswersOnlyAMessage) {
    engage();
    auto screen = openChat();
    ASSERT_TRUE(screen);
    loop->advance(17);  // the agent's greeting; the next poll brings a form
    ASSERT_EQ(shown(*screen).back(), "Ann: Hi, I am Ann. How can I help?");
    auto field = screen->messageTextView();
    auto send = screen->sendButton();
    EXPECT_FALSE(send->isEnabled()) << "no message yet";
    ASSERT_TRUE(UIDriver::typeText(field, "hi"));
    EXPECT_TRUE(send->isEnabled());
    EXPECT_TRUE(screen->lengthNote()->superview()->isHidden());

    for (const std::string piece : {"My bill went up this month. ", "Mi factura subi\xC3\xB3 este mes. ", "\xF0\x9F\x98\x8A "}) {
        SCOPED_TRACE(piece);
        std::string pasted;
        while (pasted.size() < 100000) pasted += piece;
        platform::AccessibilityNotice::clearNotices();
        // What the field holds deleted, then the text pasted.
        field->userReplaceText({0, platform::Graphemes::count(field->text())}, "");
        EXPECT_TRUE(screen->lengthNote()->superview()->isHidden());
        field->userReplaceText({0, 0}, pasted);
        const std::string kept = field->text();
        EXPECT_LE(kept.size(), rizirara::SendMessageRequestEntity::kLongestMessageBytes);
        EXPECT_GT(kept.size(), rizirara::SendMessageRequestEntity::kLongestMessageBytes - piece.size());
        EXPECT_EQ(pasted.compare(0, kept.size(), kept), 0) << "the start of what was pasted, whole characters";
        EXPECT_FALSE(screen->lengthNote()->superview()->isHidden()) << "the note shows";
        const auto said = platform::AccessibilityNotice::announcements();
        EXPECT_NE(std::find(said.begin(), said.end(), veltro::getLocalizedString("Chat.Message.Longest")), said.end());
        EXPECT_FALSE(UIDriver::typeText(field, "x")) << "nothing more goes in";
        EXPECT_TRUE(field->text() == kept) << "the message as it was";
        EXPECT_FALSE(screen->lengthNote()->superview()->isHidden()) << "the note stays while nothing more goes in";
        // A character taken off: the message is no longer as long as a line can be.
        const std::size_t characters = platform::Graphemes::count(kept);
        ASSERT_TRUE(field->userReplaceText({characters - 1, 1}, ""));
        EXPECT_TRUE(screen->lengthNote()->superview()->isHidden()) << "the note goes once the message is shorter";
    }
    const std::string last = field->text();
    ASSERT_TRUE(UIDriver::tapButton(send));
    loop->runUntilIdle();
    EXPECT_TRUE(kept()["lines"].back() == last) << "delivered whole";
    EXPECT_FALSE(screen->textLines().back()->notDelivered);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(screen->lengthNote()->superview()->isHidden());
    EXPECT_FALSE(send->isEnabled()) << "nothing to send after the send";
    loop->advance(1);
    EXPECT_FALSE(send->isEnabled()) << "a poll's answer leaves an empty message unsendable";
}

// A line the chat service refuses is not offered again: a second send would
// meet the same refusal, whether the service said why or its front end
// answered with no body of the gateway's kind. A line lost to a fault of the
// server is, and a tap delivers it.
TEST_F(ChatConversation, ALineTheServiceRefusesIsNotOfferedAgain) {
    engage();
    auto screen = openChat();
    ASSERT_TRUE(screen);
    loop->advance(17);  // the agent's greeting; the next poll brings a form
    struct Case {
        int status;
        std::optional<std::string> body;  // the service's own, or none a gateway writes
        bool offered;
    };
    for (const Case& c : {Case{414, std::nullopt, false}, Case{400, std::nullopt, false}, Case{400, "", false},
                         Case{400, "<html>Bad Request</html>", false}, Case{503, std::nullopt, true},
                         Case{502, "", true}}) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body.value_or("(envelope)"));
        sandbox::Fault fault;
        fault.method = "POST";
        fault.path = "/engagementAPI/v2/customer/message";
        fault.status = c.status;
        fault.body = c.body;
        fault.times = 1;
        server->addFault(fault);
        const std::string text = "Line refused with " + std::to_string(c.status) + " " + std::to_string(c.body ? c.body->size() : 0);
        ASSERT_TRUE(UIDriver::typeText(screen->messageTextView(), text));
        ASSERT_TRUE(UIDriver::tapButton(screen->sendButton()));
        loop->runUntilIdle();
        const auto line = screen->textLines().back();
        ASSERT_EQ(line->displayText, text);
        EXPECT_TRUE(line->notDelivered);
        EXPECT_EQ(line->refused, !c.offered);
        const int row = static_cast<int>(screen->textLines().size()) - 1;
        auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(screen->tableView()->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        const std::string note = veltro::getLocalizedString(c.offered ? "Chat.Message.NotDelivered" : "Chat.Message.Refused");
        EXPECT_NE(cell->messageTextView()->text().find(note), std::string::npos) << cell->messageTextView()->text();
        const auto before = kept()["lines"].size();
        UIDriver::selectRow(screen->tableView(), {0, row});
        loop->runUntilIdle();
        EXPECT_EQ(kept()["lines"].size(), before + (c.offered ? 1 : 0));
        EXPECT_EQ(line->notDelivered, !c.offered);
    }
}

} // namespace chat_conversation_tests
