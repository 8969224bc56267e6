/*
 * Drives the row and link handlers against a tab bar and checks where each action ends up: an
 * in-app page, the system, another tab, a storyboard screen or the sign-in screen. A test hands a
 * row or link to a handler with the screen it starts from, then reads the top screen, the selected
 * tab or the opened URLs. Some results are there when the call returns and others wait for the run
 * loop, so where runUntilIdle() stands is part of the check.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/MailComposer.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace base_action_handler_tests {

using platform::UIDriver;
using rizirara::Action;

std::shared_ptr<veltroui::ListRowItem> item(Action action, std::optional<std::string> uri,
                                            std::optional<std::string> title = std::nullopt) {
    return veltroui::ListRowItem::make({.id = "row", .title = std::move(title), .action = action, .actionURI = std::move(uri)});
}

class ActionHandlerTest : public ScreenTest {
protected:
    // Looks the shared application up on each call, so the list is the current one even after
    // resetShared().
    const std::vector<std::string>& opened() const { return platform::Application::shared()->openedURLs(); }
};

// A screen that a storyboard of its own makes.
class BillScreen : public PlainScreen {};

TEST_F(ActionHandlerTest, AWebPageRowPushesTheInAppPageOnALaterTurnThenRunsTheCompletion) {
    auto screen = push(std::make_shared<PlainScreen>());
    int completed = 0;
    EXPECT_TRUE(BaseActionHandler::execute(item(Action::WEBVIEW, "https://www.example.com/faq", "FAQ"), screen,
                                           [&completed] { ++completed; }));
    // Read before the loop runs: execute() has not pushed the page yet, so the old screen is still
    // on top and the completion has not run.
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(completed, 0);
    loop->runUntilIdle();
    auto web = std::dynamic_pointer_cast<WebViewController>(topScreen());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), "https://www.example.com/faq");
    EXPECT_EQ(web->pageTitle(), "FAQ");
    EXPECT_EQ(web->navigationItem().title(), "FAQ");
    EXPECT_TRUE(web->hidesBottomBarWhenPushed());
    EXPECT_EQ(completed, 1);

    // Without a navigation controller nothing is pushed, and the completion still runs.
    BaseActionHandler::pushViewController(std::make_shared<PlainScreen>(), std::make_shared<PlainScreen>(),
                                          [&completed] { ++completed; });
    // Both screens are new and in no stack, so there is nowhere to push; the count still goes from
    // 1 to 2.
    loop->runUntilIdle();
    EXPECT_EQ(completed, 2);
}

TEST_F(ActionHandlerTest, OutsideAndMailLinksAndCallsAreHandedToTheSystem) {
    auto screen = push(std::make_shared<PlainScreen>());
    // The result and the opened URL are separate expectations: a NAV row counts as handled (true)
    // although nothing is opened, while a CALL row without a number gives false.
    struct Case {
        Action action;
        std::optional<std::string> uri;
        bool canSendMail;
        bool result;
        std::optional<std::string> opened;
    };
    // Links that open stand next to near misses. A blank is enough to refuse a web address ("a b")
    // or a number ("800 555 0100"), and so is a missing URI.
    const Case cases[] = {
        {Action::APP, "mailto:care@example.com", true, true, "mailto:care@example.com"},
        {Action::APP, "https://www.example.com/store", true, true, "https://www.example.com/store"},
        {Action::APP, "https://www.example.com/a b", true, false, std::nullopt},
        {Action::APP, std::nullopt, true, false, std::nullopt},
        // Only web links leave: the application's own scheme would come back
        // and restart it at the welcome screen.
        {Action::APP, "veltro://app/nowhere", true, false, std::nullopt},
        {Action::APP, "ftp://files.example.com/bill.pdf", true, false, std::nullopt},
        {Action::CALL, "8005550100", true, true, "telprompt://8005550100"},
        {Action::CALL, "800 555 0100", true, false, std::nullopt},
        {Action::CALL, std::nullopt, true, false, std::nullopt},
        {Action::NAV, "Billing", true, true, std::nullopt},
        {Action::POPUP, "AddNewDevice", true, true, std::nullopt},
        {Action::NONE, std::nullopt, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case gets a new shared application, so a list of size 1 counts this case's URL
        // alone.
        platform::Application::resetShared();
        platform::MailComposer::setCanSendMail(c.canSendMail);
        EXPECT_EQ(BaseActionHandler::execute(item(c.action, c.uri), screen), c.result) << c.uri.value_or("-");
        loop->runUntilIdle();
        if (c.opened) {
            ASSERT_EQ(opened().size(), 1u) << *c.opened;
            // A prefix test: rfind with position 0 can match at the start or nowhere, so an opened
            // URL with more text after the expected part still passes.
            EXPECT_EQ(opened().front().rfind(*c.opened, 0), 0u) << opened().front();
        } else {
            EXPECT_TRUE(opened().empty()) << c.uri.value_or("-");
        }
        EXPECT_EQ(topScreen(), screen);
    }

    // No mail account: an alert instead, and the row still counts as handled.
    platform::Application::resetShared();
    platform::MailComposer::setCanSendMail(false);
    EXPECT_TRUE(BaseActionHandler::execute(item(Action::APP, "mailto:care@example.com"), screen));
    EXPECT_TRUE(opened().empty());
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Settings.Email.Alert.Title");
    EXPECT_EQ(alert->message(), "Settings.Email.Alert.Message");
}

TEST_F(ActionHandlerTest, AnOwnSchemeLinkThatNamesAnActionIsRoutedInsideTheTabBar) {
    auto screen = push(std::make_shared<PlainScreen>());
    ASSERT_EQ(tabs->selectedIndex(), TabViewController::INDEX_ACCOUNT);
    // Action and scheme are those of the refused "nowhere" link in the test above; here the path
    // names a place the handler knows.
    EXPECT_TRUE(BaseActionHandler::execute(item(Action::APP, "veltro://app/usage"), screen));
    loop->runUntilIdle();
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_USAGE);
    EXPECT_EQ(delegate->getTabController(), tabs) << "the tab bar stays";
}

TEST_F(ActionHandlerTest, AStoryboardOpensWithTheLinksParametersUnlessItIsAlreadyOnTop) {
    platform::Storyboard::registerScene("Bill", "Bill", [] { return std::make_shared<BillScreen>(); }, true);
    platform::Storyboard::registerScene("NotABaseScreen", "X", [] { return std::make_shared<platform::ViewController>(); },
                                        true);
    auto screen = push(std::make_shared<PlainScreen>());
    // The query is split into its pairs, so month=may&ecid=42 must reach the screen as two
    // entries, month with may and ecid with 42.
    BaseActionHandler::launchStoryboard("Bill", screen, std::string("myveltro://bill?month=may&ecid=42"));
    // No turn of the loop comes before this read, unlike for the web page row: the screen has to
    // be on the stack when the call returns.
    auto bill = std::dynamic_pointer_cast<BillScreen>(topScreen());
    ASSERT_TRUE(bill) << "pushed at once";
    EXPECT_TRUE(bill->hidesBottomBarWhenPushed());
    EXPECT_EQ(bill->actionHandlerQueryParameters(),
              (std::map<std::string, std::string>{{"month", "may"}, {"ecid", "42"}}));
    loop->runUntilIdle();

    BaseActionHandler::launchStoryboard("Bill", bill, std::string("myveltro://bill"));
    EXPECT_EQ(topScreen(), bill) << "the same kind of screen is already on top";
    // Takes the first bill screen off the stack, since a launch is ignored while that kind of
    // screen is on top.
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    BaseActionHandler::launchStoryboard("Bill", screen, std::string("myveltro://bill"));
    ASSERT_TRUE(std::dynamic_pointer_cast<BillScreen>(topScreen()));
    // This link has no query, so the map is empty: the first link's month and ecid do not carry
    // over.
    EXPECT_EQ(std::static_pointer_cast<BillScreen>(topScreen())->actionHandlerQueryParameters(),
              (std::map<std::string, std::string>{}));

    // Two launches that must come to nothing: an unregistered name, and a scene whose controller
    // is no application base screen. An equal depth shows that neither pushed anything.
    const auto depth = selectedStack()->viewControllers().size();
    BaseActionHandler::launchStoryboard("NoSuchStoryboard", screen);
    BaseActionHandler::launchStoryboard("NotABaseScreen", screen);
    EXPECT_EQ(selectedStack()->viewControllers().size(), depth);

    BaseActionHandler::popViewController(topScreen());
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
}

// A screen that pays with the account's own methods.
class OwnersPaymentScreen : public PlainScreen, public AccountHolderMarker {};

// Whatever opens it (a storyboard, a push), a line's user signed in is taken
// to the Billing tab, whose express pay is theirs; the owner gets the screen.
TEST_F(ActionHandlerTest, AScreenThatPaysWithTheAccountsMethodsOpensForItsHoldersOnly) {
    platform::Storyboard::registerScene("OwnersPayment", "OwnersPayment",
                                        [] { return std::make_shared<OwnersPaymentScreen>(); }, true);
    auto screen = push(std::make_shared<PlainScreen>());
    // Stores a session and then an account with the same role in both role arguments, so a test
    // switches the signed-in person by role alone.
    const auto signInAs = [](AccountRoleType role) {
        auto session = OAuthEntity::fromData({{"access_token", "login-token"}, {"expires_in", 3600}});
        SessionRepository::sharedInstance()->setLoginSession(*session);
        SessionRepository::sharedInstance()->setLoginAccountData(
            AccountData("100000001", std::nullopt, "I", "R", 1, role, role, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt));
    };
    signInAs(AccountRoleType::device_user);
    // The rule has to hold for both ways of opening a screen. The storyboard launch returns true
    // even though the person is sent to Billing instead.
    const std::function<void()> roads[] = {
        [&] { EXPECT_TRUE(BaseActionHandler::launchStoryboard("OwnersPayment", screen)); },
        [&] { BaseActionHandler::pushViewController(std::make_shared<OwnersPaymentScreen>(), screen); },
    };
    for (const auto& road : roads) {
        // The first road ends on the Billing tab; without going back to Account, the tab check on
        // the second would hold even if that road did nothing.
        tabs->setSelectedIndex(TabViewController::INDEX_ACCOUNT);
        road();
        loop->runUntilIdle();
        EXPECT_FALSE(std::dynamic_pointer_cast<OwnersPaymentScreen>(topScreen())) << "not opened";
        EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);
    }
    signInAs(AccountRoleType::account_owner);
    tabs->setSelectedIndex(TabViewController::INDEX_ACCOUNT);
    BaseActionHandler::launchStoryboard("OwnersPayment", screen);
    EXPECT_TRUE(std::dynamic_pointer_cast<OwnersPaymentScreen>(topScreen()));
}

TEST_F(ActionHandlerTest, TheApplicationsHandlerFallsBackToTheBaseAndPushesTheSignInScreen) {
    auto screen = push(std::make_shared<PlainScreen>());
    EXPECT_FALSE(ActionHandler::execute(nullptr, screen));
    EXPECT_TRUE(ActionHandler::execute(item(Action::CALL, "8005550100"), screen));
    // The URL is read without running the loop, so the number must be handed over before execute()
    // returns.
    EXPECT_EQ(platform::Application::shared()->openedURLs().back(), "telprompt://8005550100");

    // Kept in a variable because the sign-in screen must hold this very row: the check below
    // compares pointers, not contents.
    auto row = item(Action::NAV, "Billing");
    ActionHandler::showLogin(row, screen, true);
    auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->loginInterceptItem(), row);
    EXPECT_EQ(login->shouldPopVC(), true);
    // Shown over a tab's own landing screen, the sign-in screen gives the tab bar back.
    EXPECT_FALSE(login->hidesBottomBarWhenPushed());
}

} // namespace base_action_handler_tests
} // namespace veltro::testing
