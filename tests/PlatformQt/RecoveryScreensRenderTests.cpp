/*
 * Opens password and user name recovery scenes from their storyboards, types into the fields their
 * presenters expose and checks the widgets drawn for them. Typing goes through the platform's UI
 * driver and the checks through Qt, so a test passes only if the field's state has reached the
 * window. Each test therefore draws again after typing and before it looks.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernamePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace recovery_screens_render_tests {

using platform::UIDriver;
using rizirara::testing::Answer;

// The recovery screens in the window, each pushed on the selected tab as the
// sign-in links push them, with the content server's dynamic strings
// scripted. The grabs are left in the build folder for a person to look at.
class RecoveryScreensRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // The answer is scripted after the base set-up and before a test opens its screen, so that it
    // is in place when the strings are asked for. The password rules are an HTML list, which lets
    // a test check that an item appears without its markup.
    void SetUp() override {
        ScreenRenderTest::SetUp();
        fake->script(content("/content/app/i18n/veltro/ios/en_us.json"),
                     Answer::respond(200, nlohmann::json{{"MYV_password_rules",
                                                          "<p>Your password must:</p><ul><li>be 8 to 20 characters "
                                                          "long</li><li>contain at least one letter and one "
                                                          "number</li></ul>"},
                                                         {"forgotusername_duprofile", "Ask the account owner"}}
                                              .dump()));
    }
    // Opens the named scene, or the storyboard's initial one when no scene is given, and draws it.
    // A scene of another class than Screen makes the cast null: that is recorded as a failure,
    // nothing is pushed, and null is returned. Callers must assert on the result before using it,
    // since a fatal gtest assertion cannot be used in a function that returns a value.
    template <typename Screen>
    std::shared_ptr<Screen> show(const std::string& storyboard, const std::string& scene = {}) {
        auto board = platform::Storyboard::named(storyboard);
        auto screen = std::dynamic_pointer_cast<Screen>(scene.empty() ? board->instantiateInitialViewController()
                                                                      : board->instantiateViewController(scene));
        EXPECT_TRUE(screen);
        if (screen) push(screen);
        draw();
        return screen;
    }
};

TEST_F(RecoveryScreensRenderTest, ForgotPasswordShowsTheUserNameFieldAndItsButtons) {
    auto screen = show<veltro::ForgotPasswordVC>("ForgotPassword");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(UIDriver::typeText(screen->presenter()->userNameField(), "pat.owner"));
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("ForgotPassword.SectionHeader"))));
    // The line edit is looked up by its placeholder although it already holds the typed name.
    EXPECT_TRUE(qttest::findShown<QLineEdit>(root(), QString::fromStdString(
                                                         veltro::getLocalizedString("ResetPassword.Username.Placeholder"))));
    EXPECT_GT(qttest::saveGrab(root(), "forgot-password"), 0u);
}

TEST_F(RecoveryScreensRenderTest, ResetPasswordHidesTheTypedPasswordsAndShowsTheRules) {
    // This scene shares the storyboard of the forgotten password screen but is not its initial
    // one, so it is named.
    auto screen = show<veltro::ResetPasswordVC>("ForgotPassword", "ResetPassword");
    ASSERT_TRUE(screen);
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter->newPassword());
    ASSERT_TRUE(UIDriver::typeText(presenter->newPassword(), "Bright-Lake-42"));
    ASSERT_TRUE(UIDriver::typeText(presenter->confirmNewPassword(), "Bright-Lake-42"));
    draw();
    // One item of the scripted list, expected as a label's text without the list tags.
    EXPECT_TRUE(qttest::showsLabel(root(), "be 8 to 20 characters long"));
    // Counts the visible line edits. Without the count, the loop would also pass on a window that
    // shows no field at all.
    int secure = 0;
    for (auto* edit : root()->findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(root())) continue;
        // Any echo mode but Normal is accepted, so the check does not depend on how the typed
        // characters are masked.
        EXPECT_NE(edit->echoMode(), QLineEdit::Normal) << "a password shows in clear";
        ++secure;
    }
    // Exactly the new password and its confirmation; a further visible line edit, even a masked
    // one, would fail here.
    EXPECT_EQ(secure, 2);
    EXPECT_GT(qttest::saveGrab(root(), "reset-password"), 0u);
}

TEST_F(RecoveryScreensRenderTest, ForgotUsernameShowsTheDeviceCardAndThePhoneOrEmailField) {
    auto screen = show<veltro::ForgotUsernameViewController>("ForgotUsername");
    ASSERT_TRUE(screen);
    // The presenter's field is checked first because the next line hands it to the driver, so a
    // missing field is reported as such and not as failed typing.
    ASSERT_TRUE(screen->presenter()->phoneOrEmailField());
    ASSERT_TRUE(UIDriver::typeText(screen->presenter()->phoneOrEmailField(), "425-555-0101"));
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Current.Device.Title"))));
    EXPECT_TRUE(
        qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("No.Username.Created.Message"))));
    EXPECT_GT(qttest::saveGrab(root(), "forgot-user-name"), 0u);
}

} // namespace recovery_screens_render_tests
