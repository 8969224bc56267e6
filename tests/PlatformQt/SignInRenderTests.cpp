#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/Qt/QtBiometricPrompt.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/LAError.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace sign_in_render_tests {

// A presenter that keeps what the screen asked for.
class KeptLogin : public veltro::LoginPresenter {
public:
    void login(const std::string& username, const std::string& password) override { logins.push_back({username, password}); }
    std::vector<std::pair<std::string, std::string>> logins;
};

class SignInRenderTest : public qttest::QtWindowTest {
protected:
    void TearDown() override {
        QtBiometricPrompt::setShownHook({});
        QtBiometricPrompt::uninstall();
        BiometricDevice::reset();
        Storyboard::unregisterAll();
    }
    // Shows `screen` in a navigation stack in a 390-point-wide window.
    QWidget* show(const std::shared_ptr<ViewController>& screen, double height) {
        window_ = std::make_shared<Window>(Rect{0, 0, 390, height});
        window_->setRootViewController(NavigationController::make(screen));
        window_->makeKeyAndVisible();
        renderer_ = std::make_unique<QtRenderer>(window_);
        QWidget* root = renderer_->widget();
        root->resize(390, static_cast<int>(height));
        root->show();
        loop->advance(0.2);
        renderer_->update();
        qttest::settle();
        return root;
    }
    static QLineEdit* editShowing(QWidget* root, const QString& placeholder) {
        for (auto* edit : root->findChildren<QLineEdit*>()) {
            if (edit->placeholderText() == placeholder && edit->isVisibleTo(root)) return edit;
        }
        return nullptr;
    }

    std::shared_ptr<Window> window_;
    std::unique_ptr<QtRenderer> renderer_;
};

// The sign-in screen in the window, typed into: the user name shows, the
// password shows as dots; the clipboard gets nothing from either field and
// pastes nothing into them; the sign-in button sends what was typed.
TEST_F(SignInRenderTest, TheSignInScreenTypedIntoHidesThePasswordAndKeepsTheClipboardOut) {
    auto login = veltro::AppBaseViewController::fromInterfaceFile<veltro::LoginVC>();
    auto presenter = std::make_shared<KeptLogin>();
    login->setPresenterObject(presenter);
    QWidget* root = show(login, 760);

    QLineEdit* user = editShowing(root, QString::fromStdString(login->usernameField()->placeholder()));
    QLineEdit* password = editShowing(root, QString::fromStdString(login->passwordField()->placeholder()));
    ASSERT_TRUE(user);
    ASSERT_TRUE(password);
    QApplication::clipboard()->setText("from-the-clipboard");
    user->setFocus();
    QTest::keyClicks(user, "owner1");
    password->setFocus();
    QTest::keyClicks(password, "hunter22");
    loop->advance(0.1);
    renderer_->update();
    qttest::settle();
    EXPECT_EQ(login->usernameField()->text(), "owner1");
    EXPECT_EQ(login->passwordField()->text(), "hunter22");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_NE(password->displayText(), QString("hunter22")) << "the password is drawn hidden";

    // Copy, cut and paste by their keys do nothing in either field.
    for (QLineEdit* edit : {user, password}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keySequence(edit, QKeySequence::Copy);
        QTest::keySequence(edit, QKeySequence::Cut);
        EXPECT_EQ(QApplication::clipboard()->text(), "from-the-clipboard");
        QTest::keySequence(edit, QKeySequence::Paste);
    }
    loop->advance(0.1);
    renderer_->update();
    qttest::settle();
    EXPECT_EQ(login->usernameField()->text(), "owner1");
    EXPECT_EQ(login->passwordField()->text(), "hunter22");
    EXPECT_GT(qttest::saveGrab(root, "sign-in-typed"), 0u);

    ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
    ASSERT_EQ(presenter->logins.size(), 1u);
    EXPECT_EQ(presenter->logins[0], (std::pair<std::string, std::string>{"owner1", "hunter22"}));
}

// The simulated sensor's prompt in the window: "Use fingerprint?" with its
// reason and three answers, each of which the sensor reports.
TEST_F(SignInRenderTest, TheBiometricPromptAsksInTheWindowAndReportsEachAnswer) {
    BiometricDevice::simulate(BiometryType::touchID);
    QWidget* root = show(std::make_shared<ViewController>(), 700);
    QtBiometricPrompt::install(root);

    struct Case {
        const char* button;
        int code;
        bool lockedOut;
    };
    const Case cases[] = {
        {QtBiometricPrompt::kAccept, 0, false},
        {QtBiometricPrompt::kCancel, LAError::userCancel, false},
        {QtBiometricPrompt::kLockOut, LAError::biometryLockout, true},
    };
    bool grabbed = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        BiometricDevice::setLockedOut(false);
        bool shown = false;
        QtBiometricPrompt::setShownHook([&](QDialog& dialog) {
            shown = true;
            EXPECT_TRUE(qttest::showsLabel(&dialog, QtBiometricPrompt::kTitle));
            EXPECT_TRUE(qttest::showsLabel(&dialog, "For owner1"));
            if (!grabbed) {
                dialog.resize(360, 160);
                qttest::settle();
                grabbed = qttest::saveGrab(&dialog, "biometric-prompt") > 0;
            }
            auto* button = dialog.findChild<QPushButton*>(c.button);
            ASSERT_TRUE(button);
            button->click();
        });
        EXPECT_EQ(BiometricDevice::answerPrompt("For owner1"), c.code);
        EXPECT_TRUE(shown);
        EXPECT_EQ(BiometricDevice::policyError().has_value(), c.lockedOut);
    }
    EXPECT_TRUE(grabbed);

    // A scripted outcome answers without asking.
    bool asked = false;
    QtBiometricPrompt::setShownHook([&](QDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    BiometricDevice::setLockedOut(false);
    BiometricDevice::scriptOutcome(BiometricDevice::Outcome::cancel);
    EXPECT_EQ(BiometricDevice::answerPrompt("For owner1"), LAError::userCancel);
    EXPECT_FALSE(asked);
}

} // namespace sign_in_render_tests
