/*
 * Calls the sign-in link methods on a pushed screen and checks what ends up on top: a web page, a
 * native recovery screen or an alert. A test loads a configuration with configure, pushes a screen
 * with links, calls a link method, and runs the loop until idle before it looks at the result. The
 * configured switch and the device session decide between the web page and native recovery, and on
 * the native path the profile answer decides between the recovery screen and the alert.
 * Configuration, session, navigation stack and cached answers outlive a single step, so the tests
 * that loop over cases reset what the next case would otherwise inherit.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/LoginHelper.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace login_helper_tests {

using platform::UIDriver;
using rizirara::testing::Answer;
using veltro::getLocalizedString;
using veltro::testing::ScreenTest;

// The same constants fill the configuration and serve as the expected addresses. All four differ,
// so a link that reads the wrong configuration key fails its test.
constexpr const char* kForgotPasswordPage = "https://www.veltro.example/forgot-password";
constexpr const char* kForgotUsernamePage = "https://www.veltro.example/forgot-username";
constexpr const char* kRegisterPage = "https://www.veltro.example/register";
constexpr const char* kFaqPage = "https://www.veltro.example/federal-faq";

// A screen that offers the sign-in links, as the sign-in screen does (with its presenter).
class LinksScreen : public veltro::AppBaseViewController, public veltro::LoginHelper {};

class LoginHelperTest : public ScreenTest {
protected:
    // An empty optional leaves the switch out of the configuration, while an empty string stores
    // it with no text. The two are separate cases in the web page test. The configuration is set
    // through a static call, so it has to be in place before a link is used.
    void configure(const std::optional<std::string>& nativeSwitch) {
        std::map<std::string, std::string> values{{"account_forgot_password_url", kForgotPasswordPage},
                                                  {"account_forgot_username_url", kForgotUsernamePage},
                                                  {"account_register_url", kRegisterPage},
                                                  {"federal_faq_url", kFaqPage}};
        if (nativeSwitch) values["enable_forgot_unpw"] = *nativeSwitch;
        nlohmann::json dictionary(values);
        veltro::ConfigManager::setConfigurationDict(dictionary);
        // The text answer holds just two entries. Expected titles are looked up through
        // getLocalizedString with the same keys wherever they are checked, so the tests don't
        // depend on the wording.
        fake->script(content("/content/app/i18n/veltro/ios/en_us.json"),
                     Answer::respond(200, R"({"MYV_password_rules":"<p>Rules</p>","forgotusername_duprofile":"DU"})"));
    }
    // Without a presenter the screen is pushed with none set, which the native recovery test uses.
    // The screen is marked as needing no sign-in before it goes onto the stack.
    std::shared_ptr<LinksScreen> links(bool withPresenter = true) {
        auto screen = veltro::AppBaseViewController::fromInterfaceFile<LinksScreen>();
        if (withPresenter) screen->setPresenterObject(std::make_shared<veltro::AppBasePresenter>());
        screen->setIsAuthenticatedPage(false);
        return push(screen);
    }
    // Used both to script the answer and to count requests, so the query string must match what
    // the profile check sends. With a different query the count of zero would prove nothing.
    std::string profileURL() const { return gateway("/api/digital/usr/users?fetchRoleDetails=true"); }
    // The body is a list with one user object. The owner flag stays false, so answerProfile(false)
    // gives [{"id":"u-1","isAAExists":false,"isAOExists":false}], a user with neither role.
    void answerProfile(bool administrator) {
        fake->script(profileURL(),
                     Answer::respond(200, nlohmann::json::array({{{"id", "u-1"},
                                                                  {"isAAExists", administrator},
                                                                  {"isAOExists", false}}})
                                              .dump()));
    }
    // Null when the top screen is of another kind, so asserting on the result also catches a
    // native screen opened in place of the web page.
    std::shared_ptr<veltro::WebViewController> shownPage() const {
        return std::dynamic_pointer_cast<veltro::WebViewController>(topScreen());
    }
};

// Native recovery needs both a device session and a switch that reads true. Taking away either one
// must lead to the web page, for the password and the username alike.
TEST_F(LoginHelperTest, WithoutNativeRecoveryTheFlowsWebPageOpensWithItsTitleAndNoProfileCheck) {
    struct Case {
        const char* name;
        bool deviceSession;
        std::optional<std::string> nativeSwitch;
    };
    // The first row has the switch on but no session, and the other three have a session but no
    // usable switch. With one condition missing per row, a failure points at the condition that
    // was ignored.
    const Case cases[] = {
        {"no device session", false, std::string("true")},
        {"switch off", true, std::string("false")},
        {"switch empty", true, std::string("")},
        {"switch absent", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.nativeSwitch);
        // The session carries over from the previous row, so both branches set it explicitly and
        // the order of the rows doesn't matter.
        if (c.deviceSession) {
            startDeviceSession();
        } else {
            endAllSessions();
        }
        auto screen = links();
        screen->showForgotPassword();
        loop->runUntilIdle();
        auto page = shownPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->url(), kForgotPasswordPage);
        EXPECT_EQ(page->pageTitle(), getLocalizedString("Account.ForgotPassword.Title"));
        // Goes back to the same screen, so the username link is tried from where the password link
        // was. The assertion stops the test here, since the later checks would otherwise start
        // from the wrong screen.
        ASSERT_TRUE(UIDriver::goBack(selectedStack()));
        loop->runUntilIdle();

        screen->showForgotUsername();
        loop->runUntilIdle();
        page = shownPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->url(), kForgotUsernamePage);
        EXPECT_EQ(page->pageTitle(), getLocalizedString("Account.ForgotUsername.Title"));
        // Takes both the web page and the links screen off the stack, because the next row pushes
        // a screen of its own.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
    // Counted after all four rows and both flows, so a single profile request from any of them
    // fails the test.
    EXPECT_EQ(requestsTo(profileURL()), 0);
}

// The mixed-case "TrUe" has to count as on. This test starts no device session itself, so it
// relies on the state the fixture begins with.
TEST_F(LoginHelperTest, NativeRecoveryOpensForAnAdministratorOrAFailedCheckInAnyLetterCase) {
    struct Case {
        const char* name;
        // Must be filled in for each row, since the loop dereferences it without a check.
        std::optional<Answer> profile;
        // Rows that leave this out get a presenter.
        bool withPresenter = true;
    };
    // The 500 answer carries no roles at all, so that row shows that a failed check lets the
    // person through to recovery instead of raising the alert.
    const Case cases[] = {
        {"administrator", Answer::respond(200, R"([{"id":"u-1","isAAExists":true,"isAOExists":false}])")},
        {"failed check", Answer::respond(500, "{}")},
        // A screen with no presenter (a tab's placeholder root) still opens it.
        {"no presenter", Answer::respond(200, R"([{"id":"u-1","isAAExists":true,"isAOExists":false}])"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configure(std::string("TrUe"));
        fake->script(profileURL(), *c.profile);
        auto screen = links(c.withPresenter);
        screen->showForgotPassword();
        loop->runUntilIdle();
        EXPECT_TRUE(std::dynamic_pointer_cast<veltro::ForgotPasswordVC>(topScreen()));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
        // The username flow below must make its own check. An administrator answer kept from one
        // row could also make the failed check row pass without its 500 ever being seen.
        forgetCachedAnswers();

        // A new screen is needed because popping to the root took the previous one off the stack.
        screen = links(c.withPresenter);
        screen->showForgotUsername();
        loop->runUntilIdle();
        EXPECT_TRUE(std::dynamic_pointer_cast<veltro::ForgotUsernameViewController>(topScreen()));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
        forgetCachedAnswers();
    }
}

TEST_F(LoginHelperTest, AProfileWithoutAdministratorOrOwnerGetsTheAlertWhoseContinueOpensRegistration) {
    configure(std::string("true"));
    // With both role flags false the check succeeds but finds no suitable role, which is different
    // from the failed check that opens recovery.
    answerProfile(false);
    auto screen = links();
    screen->showForgotPassword();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), getLocalizedString("ForgotPassword.Alert.Title"));
    // Compares the whole list, so an extra button or a changed order fails too.
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{getLocalizedString("Cancel"), getLocalizedString("Continue")}));
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString("Continue")));
    loop->runUntilIdle();
    auto page = shownPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), kRegisterPage);
    EXPECT_EQ(page->pageTitle(), getLocalizedString("Account.Register.Title"));
}

// No profile answer is scripted here, as the link is expected to lead straight to the page.
TEST_F(LoginHelperTest, MoreInformationOpensTheFaqPageUntitledAsAPageThatNeedsNoSignIn) {
    configure(std::string("true"));
    auto screen = links();
    screen->moreInfoClicked();
    loop->runUntilIdle();
    auto page = shownPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), kFaqPage);
    // The title must be absent, not merely empty: an empty string would not equal std::nullopt.
    EXPECT_EQ(page->pageTitle(), std::nullopt);
    EXPECT_FALSE(page->isAuthenticatedPage());
    EXPECT_FALSE(page->isLoginMenuAllowed());
}

} // namespace login_helper_tests
