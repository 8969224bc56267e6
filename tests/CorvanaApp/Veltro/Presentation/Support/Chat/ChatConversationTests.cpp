#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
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
    EXPECT_EQ(shown(*screen), (std::vector<std::string>{"Hi, I need help with Pat.", "You are next in line."}));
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

} // namespace chat_conversation_tests
