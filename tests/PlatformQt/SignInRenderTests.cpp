#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/Qt/QtBiometricPrompt.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/LAError.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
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
        HttpTransport::setShared(nullptr);
        Reachability::setShared(nullptr);
        QtBiometricPrompt::setShownHook({});
        QtBiometricPrompt::uninstall();
        BiometricDevice::reset();
        Storyboard::unregisterAll();
    }
    // Shows `screen` in a navigation stack in a window 390 points wide unless told.
    QWidget* show(const std::shared_ptr<ViewController>& screen, double height, double width = 390) {
        window_ = std::make_shared<Window>(Rect{0, 0, width, height});
        window_->setRootViewController(NavigationController::make(screen));
        window_->makeKeyAndVisible();
        renderer_ = std::make_unique<QtRenderer>(window_);
        QWidget* root = renderer_->widget();
        root->resize(static_cast<int>(width), static_cast<int>(height));
        root->show();
        loop->advance(0.2);
        renderer_->update();
        qttest::settle();
        return root;
    }
    // The menu a right click opens on the field: whether each of its commands
    // is on, by the words it shows (without its keys).
    static std::map<QString, bool> fieldMenu(QLineEdit* edit) {
        std::map<QString, bool> commands;
        QTimer::singleShot(0, [&commands] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (auto* item : menu->actions()) {
                if (!item->isSeparator()) commands[item->text().section('\t', 0, 0)] = item->isEnabled();
            }
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(edit, &click);
        return commands;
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
// pastes nothing into them, by keys or from a field's menu; the sign-in
// button sends what was typed.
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
        // Nor from the field's menu, which keeps its other commands.
        edit->selectAll();
        const auto menu = fieldMenu(edit);
        for (const char* refused : {"Cu&t", "&Copy", "&Paste"}) {
            const QString shown = QLineEdit::tr(refused);
            ASSERT_TRUE(menu.count(shown)) << refused;
            EXPECT_FALSE(menu.at(shown)) << refused << " is on in the field's menu";
        }
        EXPECT_TRUE(menu.count(QLineEdit::tr("Select All")));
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

// What a screen reader says for the sign-in screen's controls in the window:
// the show-password switch by its caption (not its state), the back button by
// a word (not its arrow), and the two recovery links as what they do, not as
// the fields they would be taken for.
TEST_F(SignInRenderTest, TheSignInScreensControlsAreNamedForAScreenReader) {
    // The screen below hides the back button's title, as the application's screens do.
    auto first = std::make_shared<ViewController>();
    first->navigationItem().setBackBarButtonItem(std::make_shared<BarButtonItem>(""));
    auto login = veltro::AppBaseViewController::fromInterfaceFile<veltro::LoginVC>();
    login->setPresenterObject(std::make_shared<KeptLogin>());
    QWidget* root = show(first, 760);
    std::dynamic_pointer_cast<NavigationController>(window_->rootViewController())->pushViewController(login, false);
    loop->advance(0.2);
    renderer_->update();
    qttest::settle();
    const auto name = [&](const std::shared_ptr<View>& view) {
        QWidget* widget = renderer_->widgetFor(*view);
        return widget ? widget->accessibleName().toStdString() : std::string("(not drawn)");
    };
    EXPECT_EQ(name(login->switch_passwordVisibility()), veltro::getLocalizedString("Login.Password.Visibility.Label"));
    EXPECT_EQ(name(login->usernameButton()), veltro::getLocalizedString("Account.ForgotUsername.Title"));
    EXPECT_EQ(name(login->passwordButton()), veltro::getLocalizedString("Account.ForgotPassword.Title"));
    EXPECT_NE(name(login->usernameButton()), name(login->usernameField()));
    EXPECT_NE(name(login->passwordButton()), name(login->passwordField()));
    auto* back = root->findChild<QPushButton*>("backButton");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->accessibleName(), "Back");
}

// At a phone's width the sign-in form fits the window in either language: the
// row that leads to the forgotten user name and password wraps the longer
// title instead of pushing the form past the window's side, which scrolled the
// whole Spanish form sideways ("Olvidé", "Nombre de usuario", "Contraseña").
TEST_F(SignInRenderTest, TheFormFitsAPhonesWidthInEitherLanguage) {
    for (const char* language : {"en-US", "es-US"}) {
        SCOPED_TRACE(language);
        auto device = DeviceInfo::current();
        device.preferredLanguages = {language};
        DeviceInfo::setCurrent(device);
        auto login = veltro::AppBaseViewController::fromInterfaceFile<veltro::LoginVC>();
        login->setPresenterObject(std::make_shared<KeptLogin>());
        QWidget* root = show(login, 760, 375);
        for (const std::shared_ptr<View>& view :
             std::vector<std::shared_ptr<View>>{login->usernameField(), login->usernameButton(), login->passwordButton()}) {
            QWidget* widget = renderer_->widgetFor(*view);
            ASSERT_TRUE(widget);
            const QRect placed(widget->mapTo(root, QPoint(0, 0)), widget->size());
            EXPECT_LE(placed.right(), 375 - 16) << widget->accessibleName().toStdString();
        }
        for (auto* bar : root->findChildren<QScrollBar*>()) {
            EXPECT_FALSE(bar->orientation() == Qt::Horizontal && bar->isVisibleTo(root)) << "a sideways scroll bar";
        }
    }
    DeviceInfo::reset();
}

// The sign-in screen in the window after a wrong password was typed and sent:
// the refusal's alert shows over it, the user name stays, the password field
// is emptied, and nothing of the password is drawn.
TEST_F(SignInRenderTest, AWrongPasswordSentFromTheWindowShowsTheRefusalOverTheScreen) {
    auto gateway = std::make_shared<FakeTransport>();
    const nlohmann::json refusal = {
        {"errors", nlohmann::json::array({{{"code", "MULE-108"}, {"message", "The user name or password is not correct."}}})}};
    gateway->scriptPrefix("", FakeTransport::Answer::respond(401, refusal.dump()));
    HttpTransport::setShared(gateway);
    // One environment whose gateway the scripted transport answers for; the
    // client keys come from the bundled build settings, read before the move.
    ASSERT_FALSE(veltro::BuildSettings::current().appGroup().empty());
    const auto resources = AppContainer::root() / "sign-in-render-resources";
    std::filesystem::create_directories(resources);
    setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    std::ofstream(resources / "Environments_render.plist")
        << "<plist version=\"1.0\"><dict><key>environments</key><array><dict><key>id</key><string>render</string>"
           "<key>key</key><string>ST1</string><key>label</key><string>render</string><key>apiList</key><array>"
           "<dict><key>apiType</key><string>Mule</string><key>baseUrl</key><string>https://gateway.test</string></dict>"
           "</array></dict></array></dict></plist>";
    veltro::EnvironmentRepository::sharedInstance()->setEnvironments("Environments_render.plist");
    veltro::EnvironmentRepository::sharedInstance()->setCurrentEnvironment("render");
    // Strings and images come from the bundled resources again.
    unsetenv("VELTRO_RESOURCES");
    auto reachability = std::make_shared<FakeReachability>();
    reachability->setStatus(ReachabilityStatus::reachableViaWiFi);
    Reachability::setShared(reachability);
    auto login = veltro::AppBaseViewController::fromInterfaceFile<veltro::LoginVC>();
    login->setPresenterObject(std::make_shared<veltro::LoginPresenter>());
    QWidget* root = show(login, 760);

    QLineEdit* user = editShowing(root, QString::fromStdString(login->usernameField()->placeholder()));
    QLineEdit* password = editShowing(root, QString::fromStdString(login->passwordField()->placeholder()));
    ASSERT_TRUE(user);
    ASSERT_TRUE(password);
    user->setFocus();
    QTest::keyClicks(user, "owner1");
    password->setFocus();
    QTest::keyClicks(password, "not-the-password");
    loop->advance(veltro::LoginVC::kButtonCheckDelay);
    renderer_->update();
    qttest::settle();
    auto* signIn = qttest::findShown<QPushButton>(root, QString::fromStdString(login->loginButton()->currentTitle()));
    ASSERT_TRUE(signIn);
    ASSERT_TRUE(signIn->isEnabled());
    QTest::mouseClick(signIn, Qt::LeftButton);

    std::shared_ptr<AlertController> alert;
    for (int step = 0; step < 100 && !alert; ++step) {
        loop->advance(0.1);
        for (const auto& host : {std::static_pointer_cast<ViewController>(login->navigationController()),
                                 std::static_pointer_cast<ViewController>(login)}) {
            if (!alert) alert = std::dynamic_pointer_cast<AlertController>(host->topPresentedViewController());
        }
    }
    ASSERT_TRUE(alert) << "the refusal is shown";
    renderer_->update();
    qttest::settle();
    const auto sent = gateway->requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().body.value_or("").find("owner1"), std::string::npos) << "the typed name went out";
    const auto message = QString::fromStdString(alert->message().value_or(""));
    ASSERT_FALSE(message.isEmpty());
    EXPECT_TRUE(qttest::showsLabel(root, message)) << "the alert is drawn over the screen";
    EXPECT_TRUE(root->findChild<QWidget*>("alert"));
    EXPECT_EQ(login->usernameField()->text(), "owner1");
    EXPECT_EQ(login->passwordField()->text(), "");
    EXPECT_EQ(password->text(), QString());
    EXPECT_EQ(user->text(), QString("owner1"));
    EXPECT_GT(qttest::saveGrab(root, "sign-in-refused"), 0u);
}

// The sensor asked from a worker, as the sign-in asks it, while the window's
// thread goes on turning; the answer the worker got.
int answerFromAWorker(const std::string& reason) {
    std::atomic<bool> answered{false};
    int code = 0;
    std::thread worker([&] {
        code = BiometricDevice::answerPrompt(reason);
        answered = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A prompt nobody answered goes with its window; the worker is told so.
    if (!answered) {
        for (auto* dialog : QApplication::topLevelWidgets()) {
            if (dialog->objectName() == "biometricPrompt") delete dialog;
        }
    }
    worker.join();
    return code;
}

// The simulated sensor's prompt in the window: "Use fingerprint?" with its
// reason and three answers, each of which the sensor reports. The window's
// own thread is never made to wait for it: asked there, it is refused at once.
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
        EXPECT_EQ(answerFromAWorker("For owner1"), c.code);
        EXPECT_TRUE(shown);
        EXPECT_EQ(BiometricDevice::policyError().has_value(), c.lockedOut);
    }
    EXPECT_TRUE(grabbed);

    // Asked on the window's thread: no prompt, no loop of its own, refused.
    BiometricDevice::setLockedOut(false);
    bool asked = false;
    QtBiometricPrompt::setShownHook([&](QDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    EXPECT_EQ(BiometricDevice::answerPrompt("For owner1"), LAError::notInteractive);
    qttest::settle();
    EXPECT_FALSE(asked) << "the window's own thread showed the prompt and waited in it";

    // A scripted outcome answers without asking.
    asked = false;
    BiometricDevice::scriptOutcome(BiometricDevice::Outcome::cancel);
    EXPECT_EQ(answerFromAWorker("For owner1"), LAError::userCancel);
    EXPECT_FALSE(asked);
}

} // namespace sign_in_render_tests
