#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ChatSandboxTest.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace chat_screens_render_tests {

using platform::UIDriver;

// The support chat's screens in the window, reached as a person reaches them
// through the Sandbox. The grabs are left in the build folder for a person to look at.
class ChatScreensRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::ChatSandboxTest> {
protected:
    static QString text(const std::string& key) { return QString::fromStdString(veltro::getLocalizedString(key)); }
};

TEST_F(ChatScreensRenderTest, TheSetUpFormShowsTheFieldsTheReasonsAndStart) {
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    fillForm(*survey, {});
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), text("Chat.Connect.Specialist")));
    EXPECT_TRUE(qttest::showsLabel(root(), "My bill"));
    EXPECT_GT(qttest::saveGrab(root(), "chat-set-up-form"), 0u);
}

TEST_F(ChatScreensRenderTest, TheChatShowsItsLinesAndAFormButton) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    ASSERT_TRUE(UIDriver::typeText(chat->messageTextView(), "hi"));
    ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
    loop->advance(1);
    draw();
    EXPECT_TRUE(formButton(*chat));
    EXPECT_GT(qttest::saveGrab(root(), "chat-lines-and-form-button"), 0u);
}

TEST_F(ChatScreensRenderTest, TheCardPanelOverTheChat) {
    setChatService({{"script", "chat/forms-script.json"}});
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(3);
    auto sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), text("ChatVirtualAgent.StaticFormsTitles.CreditCard")));
    EXPECT_GT(qttest::saveGrab(root(), "chat-card-panel"), 0u);
}

TEST_F(ChatScreensRenderTest, TheSplashOfAnOfflineService) {
    setChatService({{"chat_status", "offline"}});
    EXPECT_FALSE(startChat());
    draw();
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::ChatSplashViewController>(topScreen()));
    EXPECT_TRUE(qttest::showsLabel(root(), text("Chat.Offline.Message")));
    EXPECT_GT(qttest::saveGrab(root(), "chat-splash-offline"), 0u);
}

} // namespace chat_screens_render_tests
