/*
 * Drives the forgotten-password and forgotten-username screens through a window and navigation
 * stack against the Sandbox, typing and tapping as a user would. The fixture loads the
 * configuration, registers the storyboards and puts a screen with the sign-in links at the root,
 * so a flow starts from a stack of one and has to come back to it. Console and system log lines
 * gather in one list from early in SetUp, and both tests end by searching that list and the files
 * left behind for secrets. Screens and alerts arrive asynchronously, so the tests wait for them
 * before touching them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernamePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/LoginHelper.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Sandbox/TestAccounts.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace account_recovery_tests {

using platform::UIDriver;

// Typed into both password fields, compared with the Sandbox account afterwards and then searched
// for in the log and files, so it has to be a string that nothing else writes.
constexpr const char* kNewPassword = "Fresh-Owner1-2026";

// The screen that offers the sign-in links, as the sign-in screen does.
class RecoveryLinksScreen : public AppBaseViewController, public LoginHelper {};

// The device session of account 100000001 with the remote configuration
// loaded, and a window whose navigation stack starts at a screen with the
// sign-in links.
class AccountRecovery : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // The debug log of a QA build, in both of its places.
        platform::Console::setSink([this](std::string_view line) { log_.emplace_back(line); });
        // Both sinks append to the same list and capture the fixture, so they must be cleared
        // before it is destroyed. The line is copied into a string because a view does not own its
        // text.
        platform::SystemLog::setSink([this](std::string_view line) { log_.emplace_back(line); });
        Outcome<> configured;
        // The last argument runs the work it is handed at once on the calling thread. The outcome
        // is still waited for, and a failure stops the setup with its code before a screen is
        // built.
        ConfigManager().setConfigData(configured.succeed(), configured.fail(),
                                      [](std::function<void()> work) { work(); });
        waitFor(configured);
        ASSERT_TRUE(configured.value) << configured.code();
        // Clears registrations an earlier test may have left, so the scenes come from registerAll
        // alone.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign counts as seen: no campaign screen covers the forms.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        // The presenter and the unauthenticated flag are set before the window becomes visible, so
        // they are in place when the screen first appears.
        links_ = AppBaseViewController::fromInterfaceFile<RecoveryLinksScreen>();
        links_->setPresenterObject(std::make_shared<AppBasePresenter>());
        links_->setIsAuthenticatedPage(false);
        stack_ = platform::NavigationController::make(links_);
        window_ = std::make_shared<platform::Window>();
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        // Runs the work queued by the first appearance, so a test pushes onto a settled stack.
        loop_->runUntilIdle();
    }

    void TearDown() override {
        // The sinks go first: they point into this fixture, and teardown further down could still
        // log.
        platform::Console::setSink(nullptr);
        platform::SystemLog::setSink(nullptr);
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }

    template <typename Screen>
    std::shared_ptr<Screen> waitForTop() {
        // The cast gives null while another kind of screen is on top, which keeps the wait going.
        // Callers assert the result, since null means the screen did not come up.
        std::shared_ptr<Screen> screen;
        waitFor([&] {
            screen = std::dynamic_pointer_cast<Screen>(stack_->topViewController());
            return screen != nullptr;
        });
        return screen;
    }
    std::shared_ptr<platform::AlertController> waitForAlert() {
        std::shared_ptr<platform::AlertController> alert;
        waitFor([&] {
            // An alert may be presented by the top screen or by the navigation stack itself, so
            // both are asked. The first alert found is kept, and a presented screen of another
            // kind casts to null and is passed over.
            for (const auto& below : {stack_->topViewController(), std::shared_ptr<platform::ViewController>(stack_)}) {
                if (!alert && below) alert = std::dynamic_pointer_cast<platform::AlertController>(below->presentedViewController());
            }
            return alert != nullptr;
        });
        return alert;
    }

    // Neither a file the run left nor a line of the debug log holds the secret.
    void expectNothingHolds(const std::string& secret) const {
        expectNoFileHolds(secret);
        // The secret must not be empty: find returns 0 for an empty string, so each logged line
        // would count as holding it.
        for (const auto& line : log_) EXPECT_EQ(line.find(secret), std::string::npos) << "the log holds " << secret << ": " << line;
    }

    std::vector<std::string> log_;
    std::shared_ptr<RecoveryLinksScreen> links_;
    std::shared_ptr<platform::NavigationController> stack_;
    std::shared_ptr<platform::Window> window_;
};

TEST_F(AccountRecovery, ForgotPasswordThenResetConfirmsReturnsToTheRootAndLeavesNoSecretInAFile) {
    links_->showForgotPassword();
    auto forgot = waitForTop<ForgotPasswordVC>();
    ASSERT_TRUE(forgot);
    auto forgotForm = forgot->presenter();
    const auto typed = UIDriver::typeText(forgotForm->userNameField(), "owner1");
    ASSERT_TRUE(typed) << typed.reason();
    ASSERT_TRUE(UIDriver::tapButton(forgotForm->continueButton()));

    auto reset = waitForTop<ResetPasswordVC>();
    ASSERT_TRUE(reset);
    // Checked here because the same id is searched for at the end, and an empty one could not be
    // searched for.
    ASSERT_FALSE(reset->transactionID().empty());
    // The reset screen took the forgot-password screen's place.
    EXPECT_EQ(stack_->viewControllers().size(), 2u);
    auto resetForm = reset->presenter();
    // The field is null until the reset screen has built its form, so typing has to wait for it.
    waitFor([&] { return resetForm->newPassword() != nullptr; });
    ASSERT_TRUE(UIDriver::typeText(resetForm->newPassword(), kNewPassword));
    ASSERT_TRUE(UIDriver::typeText(resetForm->confirmNewPassword(), kNewPassword));
    ASSERT_TRUE(UIDriver::tapButton(resetForm->continueButton()));

    auto alert = waitForAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), getLocalizedString("PasswordInfo.Updated"));
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString("OK")));
    // Confirming the alert takes the stack from two screens, links and reset, back to one.
    waitFor([&] { return stack_->viewControllers().size() == 1u; });
    EXPECT_EQ(stack_->topViewController(), links_);
    // Read from the Sandbox's own account, so it shows that the new password was stored and not
    // merely that the alert appeared.
    EXPECT_EQ(sandbox_->accounts()->userNamed("owner1")->password, kNewPassword);

    // The test still holds the reset screen, so its id can be read after the screen has left the
    // stack.
    const std::string transaction = reset->transactionID();
    // An empty log would let the searches below pass without having looked at a line.
    ASSERT_FALSE(log_.empty()) << "the flow writes to the debug log";
    expectNothingHolds(kNewPassword);
    expectNothingHolds(transaction);
    expectNothingHolds(SessionRepository::sharedInstance()->getMAGSession()->accessToken());
}

TEST_F(AccountRecovery, ForgotUserNameIsSentByTextToTheLinesNumberAndByEmailToTheProfilesAddress) {
    const std::string path = "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/username";
    struct Case {
        const char* typed;
    };
    // One input per way of sending. The number is typed with its dashes, so the form has to reduce
    // 555-555-0100 to 5555550100 before it is sent.
    const Case cases[] = {{"555-555-0100"}, {"owner1@example.com"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        links_->showForgotUsername();
        auto screen = waitForTop<ForgotUsernameViewController>();
        ASSERT_TRUE(screen);
        auto form = screen->presenter();
        waitFor([&] { return form->phoneOrEmailField() != nullptr; });
        ASSERT_TRUE(UIDriver::typeText(form->phoneOrEmailField(), c.typed));
        ASSERT_TRUE(UIDriver::tapButton(form->sendButton()));
        auto alert = waitForAlert();
        ASSERT_TRUE(alert);
        // The Sandbox knows the line by its digits and the profile by its address:
        // a number sent as typed would be refused.
        EXPECT_EQ(alert->title(), getLocalizedString("Success")) << alert->message().value_or("");
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString("OK")));
        // The next pass must start from the root; otherwise waitForTop could pick up this pass's
        // screen, which has the same type.
        waitFor([&] { return stack_->viewControllers().size() == 1u; });
    }
    // Both inputs post to the same path, one request each. A repeated send would make it 3, and an
    // input that sent nothing would leave 1.
    EXPECT_EQ(sandbox_->requestCount("POST", path), 2);
    expectNothingHolds(SessionRepository::sharedInstance()->getMAGSession()->accessToken());
}

} // namespace account_recovery_tests
} // namespace veltro::testing
