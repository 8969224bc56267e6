/*
 * Plays whole sign-ins against a Sandbox by typing, tapping and scripting a simulated sensor, then
 * checks what the person sees and what the application sent, stored and logged. The fixture puts a
 * recorder in front of the shared transport, and its helpers take a test from tapping a protected
 * row, through the sign-in screen, to an alert, an enrolment page or the opened row. Session,
 * biometric, chat and transport state is process-wide, so a test that signs in more than once
 * signs out and pops the stack between rounds. Time passes on the fixture's loop: a test advances
 * it past a known delay or waits for a condition before it looks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConsumer.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SwitchTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Authentication/OAuthInteractor.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/MessageEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace sign_in_screen_tests {

using platform::BiometricDevice;
using platform::UIDriver;
using Role = AccountRoleType;

// The screen a protected row opens.
class RowScreen : public AppBaseViewController {};

// Keeps the body of every request the application sends, then sends it on.
class RecordingTransport : public platform::HttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<platform::HttpTransport> inner) : inner_(std::move(inner)) {}
    platform::HttpTaskId send(platform::HttpRequest request, platform::HttpCompletion completion,
                              std::shared_ptr<platform::DispatchQueue> queue) override {
        {
            // The lock covers just the list and is released before the request goes on. The mutex
            // is not recursive, so a completion that sent another request from inside the inner
            // send would deadlock if the lock were still held.
            std::lock_guard lock(mutex_);
            // Copied before the request is moved into the inner transport. A request without a
            // body is kept as an empty string, so the list has one entry per send, in the order
            // the sends took the lock.
            bodies_.push_back(request.body.value_or(""));
        }
        return inner_->send(std::move(request), std::move(completion), std::move(queue));
    }
    void cancel(platform::HttpTaskId task) override { inner_->cancel(task); }
    std::vector<std::string> bodies() const {
        // Answers a copy taken under the lock, so a test can walk the list while further requests
        // are being added.
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    std::shared_ptr<platform::HttpTransport> inner_;
    // Mutable because bodies() is const and still has to lock.
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
};

// The application's shell over a Sandbox with a device session: a window
// whose root shows five tabs, the application delegate and the registered
// storyboards. Sign-ins go through the sign-in screen as a person makes them.
class SignInScreenTest : public AppShellEndToEnd {
protected:
    // The Sandbox's accounts with one more user whose sign-ins lack step-up.
    sandbox::SandboxOptions sandboxOptions() const override {
        sandbox::SandboxOptions options;
        const auto copy = platform::AppContainer::root() / "signin-fixtures";
        // A copy left by an earlier test has to go first: a recursive copy without an overwrite
        // option fails on files that already exist. Working on a copy also keeps the shipped
        // fixtures unchanged.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(options.fixturesDir, copy, std::filesystem::copy_options::recursive);
        std::ifstream in(copy / "accounts.json");
        auto accounts = nlohmann::json::parse(in);
        // The reading stream is closed before the same file is opened again for writing, which
        // truncates it.
        in.close();
        // Each inner pair starts with a string, so the list becomes one JSON object appended to
        // the users. The password is right and the account is not locked, so a sign-in succeeds;
        // the "failure" status is what the step-up row later refuses.
        accounts["users"].push_back({{"userId", "u-stepup1"},
                                     {"username", "stepup1"},
                                     {"password", "test-stepup1-pass"},
                                     {"locked", false},
                                     {"tfaStatus", "failure"},
                                     {"accountIds", {"100000001"}},
                                     {"primaryAccountId", "100000001"}});
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the Sandbox is pointed at the copy.
        std::ofstream(copy / "accounts.json") << accounts.dump(2);
        options.fixturesDir = copy;
        return options;
    }

    void SetUp() override {
        AppShellEndToEnd::SetUp();
        // Wraps whatever transport is shared after the base class has set up, so requests sent
        // from here on are recorded and still reach that transport.
        recorder_ = std::make_shared<RecordingTransport>(platform::HttpTransport::shared());
        platform::HttpTransport::setShared(recorder_);
        // Both sinks append to one string, a newline after each entry, so a single search covers
        // the system log and the console.
        platform::SystemLog::setSink([log = log_](std::string_view line) { *log += std::string(line) + "\n"; });
        platform::Console::setSink([log = log_](std::string_view line) { *log += std::string(line) + "\n"; });
        // No sensor unless a test asks for one. With biometrics on offer a password sign-in leads
        // to the enrolment page, which the plain password tests do not expect.
        BiometricDevice::simulate(platform::BiometryType::none);
        registerAppScreens();
        // The scene name is the action URI that protectedRow() carries; tests recognise the opened
        // row by this screen's type.
        platform::Storyboard::registerScene("RowScreen", "RowScreen", [] { return std::make_shared<RowScreen>(); },
                                            true);
        // The maker builds new controllers on each call, so tabs that are rebuilt after a sign-in
        // get new landing screens instead of the old ones.
        openShell([] {
            std::vector<std::shared_ptr<platform::ViewController>> stacks;
            for (int i = 0; i < 5; ++i) {
                stacks.push_back(platform::NavigationController::make(std::make_shared<TabLandingViewController>()));
            }
            return stacks;
        });
    }

    // The sinks, the sensor and the shared transport are statics that outlive the fixture, so each
    // is put back here. The shell is closed first, while they are still in place, so what it does
    // on closing is still caught by them.
    void TearDown() override {
        closeShell();
        platform::SystemLog::setSink(nullptr);
        platform::Console::setSink(nullptr);
        BiometricDevice::reset();
        platform::HttpTransport::setShared(nullptr);
        DeviceSessionEndToEnd::TearDown();
    }

    // Looks at the selected tab's own stack. An alert or a sign-in screen presented over the tabs
    // does not show up here, which is why tests can compare this with the sign-in screen while an
    // alert is up; presented screens are found through topMost().
    std::shared_ptr<platform::ViewController> topScreen() const { return selectedStack()->topViewController(); }
    std::shared_ptr<platform::AlertController> shownAlert() const {
        return std::dynamic_pointer_cast<platform::AlertController>(topMost());
    }
    // Answers an empty string both when no alert shows and when the alert has no message, so a
    // test that needs an alert waits for it first.
    std::string alertMessage() const {
        auto alert = shownAlert();
        return alert ? alert->message().value_or("") : std::string();
    }
    // Compares the object, not its type: another sign-in screen on the stack would not count as
    // this one.
    bool onStack(const std::shared_ptr<platform::ViewController>& screen) const {
        const auto& shown = selectedStack()->viewControllers();
        return std::find(shown.begin(), shown.end(), screen) != shown.end();
    }
    // A screen of the account tab with the application's base presenter.
    std::shared_ptr<AppBaseViewController> pushScreen() {
        // The presenter is set before the push, so the screen already has it when it appears;
        // tests also start a presented sign-in through it.
        auto screen = std::make_shared<AppBaseViewController>();
        screen->setPresenterObject(std::make_shared<AppBasePresenter>());
        selectedStack()->pushViewController(screen, false);
        loop_->runUntilIdle();
        return screen;
    }
    // A row that needs a sign-in (and step-up when asked), opening "RowScreen".
    static std::shared_ptr<veltroui::ListRowItem> protectedRow(
        SecurityType type = SecurityType::login_intercept,
        std::optional<std::vector<Role>> roles = std::nullopt) {
        // By default the row asks for a sign-in alone, and an empty optional sets no limit on
        // roles. Passing a list that holds just account_owner makes the row refuse a signed-in
        // user with another role.
        return veltroui::ListRowItem::make({.id = "row",
                                            .title = std::string("Plans"),
                                            .action = rizirara::Action::NAV,
                                            .actionURI = "RowScreen",
                                            .type = type,
                                            .rolesAllowed = std::move(roles)});
    }
    // Taps a protected row while signed out: the sign-in screen is pushed.
    std::shared_ptr<LoginVC> tapProtectedRow(const std::shared_ptr<veltroui::ListRowItem>& row) {
        // A new screen is pushed for each tap, so the stack grows to landing screen, this screen,
        // sign-in screen. Callers pop to the root afterwards to clear both. The person must be
        // signed out, or no sign-in screen comes. The checks here do not stop the test and the
        // answer may be null, so callers assert on it.
        auto screen = pushScreen();
        EXPECT_TRUE(ActionHandler::execute(row, screen));
        loop_->runUntilIdle();
        auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
        EXPECT_TRUE(login) << "the sign-in screen comes first";
        return login;
    }
    // Types the user name and password as a person does and taps "Sign in".
    void typeAndSignIn(const std::shared_ptr<LoginVC>& login, const std::string& user, const std::string& password) {
        // The screen has been read before anything is typed: its offer of a
        // biometric sign-in, if any, has been decided.
        loop_->advance(LoginVC::kBiometricDecisionDelay);
        // The name is replaced, not appended, because the field may be pre-filled with the name
        // kept for biometrics: typing "owner1" after a pre-filled "owner1" would give
        // "owner1owner1". A failed assertion leaves this helper only; the calling test runs on.
        ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), user));
        ASSERT_TRUE(UIDriver::typeText(login->passwordField(), password));
        // The button check that follows typing runs after a delay, so the loop is advanced past it
        // before the button is tapped.
        loop_->advance(LoginVC::kButtonCheckDelay);
        ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
    }
    void waitForSignIn() {
        waitFor([] { return SessionRepository::sharedInstance()->isLoggedIn(); });
    }
    void waitForAlert() {
        waitFor([this] { return static_cast<bool>(shownAlert()); });
    }
    static std::shared_ptr<platform::Button> buttonTitled(const std::shared_ptr<platform::View>& in,
                                                          const std::string& title) {
        if (auto button = std::dynamic_pointer_cast<platform::Button>(in); button && button->currentTitle() == title) {
            return button;
        }
        for (const auto& child : in->subviews()) {
            if (auto found = buttonTitled(child, title)) return found;
        }
        return nullptr;
    }
    // No file the run left outside the keychain's store (and the Sandbox's
    // fixture copy), nor the debug log, holds any of the secrets.
    void expectNoFileOrLogHolds(const std::vector<std::string>& secrets) {
        // Pending work is finished and the defaults are written out first, so that anything they
        // hold is on disk when the files are read.
        loop_->runUntilIdle();
        platform::UserDefaults::synchronizeAll();
        const auto keychainStore = std::filesystem::path("PrivateData") / "Keychain";
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::AppContainer::root())) {
            if (!entry.is_regular_file()) continue;
            const auto relative = std::filesystem::relative(entry.path(), platform::AppContainer::root());
            // Searching backwards from position 0 can match at the start only, so this is a prefix
            // test on the path relative to the container. "PrivateData/Keychain/x" is skipped,
            // while "Library/PrivateData/Keychain/x" would be read.
            if (relative.string().rfind(keychainStore.string(), 0) == 0) continue;
            // The fixture copy holds the test passwords in plain text by design, so reading it
            // would fail every run.
            if (relative.string().rfind("signin-fixtures", 0) == 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            // The whole file is read as raw bytes, so a secret is found in binary files as well
            // and wherever it stands in the file.
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ++files;
            for (const auto& secret : secrets) {
                EXPECT_EQ(content.find(secret), std::string::npos) << relative << " holds a secret";
            }
        }
        // Without these two checks an empty container or an unconnected log would pass the search
        // without anything having been looked at.
        EXPECT_GT(files, 0u) << "the run left files to look at";
        EXPECT_FALSE(logged_.empty()) << "the debug log was written";
        for (const auto& secret : secrets) EXPECT_EQ(logged_.find(secret), std::string::npos) << "the log holds a secret";
    }
    // "Use Touch ID" on the enrolment page: once biometric sign-in is set up,
    // "Touch ID is on" shows for two seconds, and the person waits for it; then
    // the row that asked for the sign-in opens.
    void acceptEnrolment(const std::shared_ptr<TouchIDSplashViewController>& splash) {
        // Taken before the tap, because the page is gone from the top of the stack by the time the
        // last check asks whether the status still shows.
        auto status = splash->touchIDSplashPresenter()->statusController();
        ASSERT_TRUE(status);
        ASSERT_TRUE(UIDriver::tapText(window_, TouchIDSplashPresenter::biometricText("TouchID.Button.UseTouchID")).ok());
        // The sensor answers, then the set-up; the person looks on.
        int steps = 0;
        // Small steps stop soon after the confirmation appears; one long jump could run past the
        // two seconds it shows. The loop gives up when the counter reaches 400, and the assertion
        // after it then reports the missing confirmation.
        while (!step([&] { return status->isTransient(); }, 0.05) && ++steps < 400) {
        }
        ASSERT_TRUE(status->isTransient()) << "the confirmation shows";
        // What the sign-in still has on its way arrives while the person reads it.
        waitFor([this] { return inFlight_->inFlight() == 0; });
        std::string confirmation = getLocalizedString("TouchID.Setup");
        // Fills in the sensor's name as the screen does: "%@ is on" becomes "Touch ID is on". The
        // placeholder is two characters long, and a text without it stays as it is.
        if (const auto at = confirmation.find("%@"); at != std::string::npos) confirmation.replace(at, 2, "Touch ID");
        EXPECT_EQ(status->message(), confirmation);
        const auto rowOpened = [this] { return static_cast<bool>(std::dynamic_pointer_cast<RowScreen>(topScreen())); };
        // The two advances bracket the two seconds. After 1.8 the enrolment page must still be on
        // top; after a further 0.3, 2.1 in all, the confirmation is over and the row may open.
        loop_->advance(1.8);
        EXPECT_FALSE(rowOpened()) << "the confirmation stays up for two seconds";
        EXPECT_EQ(topScreen(), splash);
        loop_->advance(0.3);
        loop_->runUntilIdle();
        // Opening the row may need answers that are not in yet, so the test waits for it if idle
        // work alone did not bring it up.
        if (!rowOpened()) waitFor(rowOpened);
        EXPECT_FALSE(status->isShown());
    }
    // Password sign-in with biometrics on offer, then "Use Touch ID" on the
    // enrolment page: biometric sign-in is set up for owner1.
    void enrolOwner() {
        // The sensor and the enabled flag are set before the sign-in, since the sign-in decides
        // from them whether to offer enrolment. Afterwards biometric sign-in is active for owner1,
        // nobody is signed in and the selected tab is back at its root, which is the state the
        // biometric tests start from.
        BiometricDevice::simulate(platform::BiometryType::touchID);
        TouchIDManager::setIsTouchIDEnabled(true);
        auto login = tapProtectedRow(protectedRow());
        ASSERT_TRUE(login);
        typeAndSignIn(login, "owner1", "test-owner1-pass");
        waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<TouchIDSplashViewController>(topScreen())); });
        auto splash = std::dynamic_pointer_cast<TouchIDSplashViewController>(topScreen());
        ASSERT_FALSE(onStack(login)) << "the enrolment page stands where the sign-in screen stood";
        acceptEnrolment(splash);
        ASSERT_TRUE(TouchIDManager::isTouchIDActive());
        ASSERT_EQ(TouchIDManager::username(), "owner1");
        // Signing out keeps the biometric set-up, so the next protected row brings the sign-in
        // screen with owner1 filled in.
        OAuthInteractor().signOut();
        selectedStack()->popToRootViewController(false);
        loop_->runUntilIdle();
    }

    // The tabs rebuilt from the application's own tab definitions and scenes:
    // their landing screens' navigation bars carry the profile icon that opens
    // the overflow menu.
    void landOnShippedTabs() {
        // An empty maker drops the five plain stacks that SetUp supplied; the reset is what builds
        // the tabs anew, so it has to follow.
        tabs_->setTabsMaker({});
        tabs_->resetAllControllers();
        loop_->runUntilIdle();
    }
    // Taps the profile icon of the selected tab's landing screen; the titles of the menu it opens.
    std::vector<std::string> openOverflowMenu() {
        // The landing screen and icon shown now: answers the wait let in may
        // have rebuilt the tabs or set the bar again.
        std::shared_ptr<TabLandingViewController> landing;
        std::shared_ptr<platform::BarButtonItem> icon;
        // Besides answering, each call stores the landing screen and icon it found in the
        // variables outside it.
        const auto shownIcon = [&] {
            landing = std::dynamic_pointer_cast<TabLandingViewController>(topScreen());
            // Cleared on each look, so an icon from a tab that has since been rebuilt is never
            // tapped.
            icon = nullptr;
            if (landing && !landing->navigationItem().rightBarButtonItems().empty()) {
                icon = landing->navigationItem().rightBarButtonItems().front();
            }
            return static_cast<bool>(icon);
        };
        waitFor(shownIcon);
        // Looks once more after the wait, so the icon and screen used for the tap are the ones on
        // show now.
        EXPECT_TRUE(shownIcon()) << "a tab's landing screen shows its profile icon";
        if (!icon) return {};
        EXPECT_TRUE(UIDriver::tapBarButton(icon, landing)) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
        std::vector<std::string> titles;
        // With no menu on screen the list stays empty, so offers() answers false for whatever key
        // is asked.
        if (auto menu = shownAlert()) {
            for (const auto& action : menu->actions()) titles.push_back(action->title());
        }
        return titles;
    }
    // Compares with the localized text of the key, the same lookup the tests use to tap an entry,
    // so no wording is fixed here.
    static bool offers(const std::vector<std::string>& titles, const char* key) {
        return std::find(titles.begin(), titles.end(), getLocalizedString(key)) != titles.end();
    }

    std::shared_ptr<RecordingTransport> recorder_;
    // The sinks share the log, so neither holds the fixture.
    std::shared_ptr<std::string> log_ = std::make_shared<std::string>();
    // Bound to the string above, so log_ must be declared first: members are initialised in the
    // order of their declaration.
    std::string& logged_ = *log_;
};

TEST_F(SignInScreenTest, ThePresentedSignInRunsItsCompletionAndRebuildsTheTabs) {
    auto screen = pushScreen();
    int completions = 0;
    screen->appBasePresenter()->launchLogin(true, [&completions] { ++completions; });
    loop_->runUntilIdle();
    auto login = std::dynamic_pointer_cast<LoginVC>(topMost());
    ASSERT_TRUE(login) << "presented over the tabs";
    EXPECT_TRUE(login->isModal());
    // Opening the shell may already have counted resets, so the test compares with the number just
    // before the sign-in instead of with zero.
    const int resets = tabs_->resets();
    typeAndSignIn(login, "owner1", "test-owner1-pass");
    // Waits for the completion and not just for the session, because the checks that follow are
    // about what is finished by the time the caller hears back.
    waitFor([&] { return completions > 0; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
    EXPECT_EQ(SessionRepository::sharedInstance()->getLoginUserName().value_or(""), "owner1");
    EXPECT_GT(tabs_->resets(), resets) << "the tabs are rebuilt for the signed-in user";
    EXPECT_FALSE(std::dynamic_pointer_cast<LoginVC>(topMost())) << "the sign-in screen is gone";
    EXPECT_EQ(login->passwordField()->text(), "");
    EXPECT_EQ(TouchIDManager::username(), "owner1") << "a name that signed in is kept for biometrics";
}

// A person on a tab's landing screen opens the overflow menu from the
// profile icon, picks "sign in", signs in with a password, and finds the
// tabs rebuilt for the signed-in user, whose menu now offers sign-out.
TEST_F(SignInScreenTest, APasswordSignInFromTheOverflowMenuRebuildsTheTabsSignedIn) {
    landOnShippedTabs();
    const auto before = openOverflowMenu();
    ASSERT_TRUE(offers(before, "Overflow.Login"));
    EXPECT_FALSE(offers(before, "Overflow.Logout"));
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), getLocalizedString("Overflow.Login")));
    waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<LoginVC>(topMost())); });
    auto login = std::dynamic_pointer_cast<LoginVC>(topMost());
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isModal()) << "presented over the tabs";
    const int resets = tabs_->resets();
    // Holding the old landing screen keeps it alive, so its address cannot be reused and a
    // different pointer later does mean a different screen.
    const auto landing = topScreen();

    typeAndSignIn(login, "owner1", "test-owner1-pass");
    // Waits for both the rebuild and the dismissal, so the test does not depend on which of them
    // comes first.
    waitFor([&] { return tabs_->resets() > resets && !std::dynamic_pointer_cast<LoginVC>(topMost()); });
    EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
    EXPECT_EQ(SessionRepository::sharedInstance()->getLoginUserName().value_or(""), "owner1");
    EXPECT_NE(topScreen(), landing) << "the tabs were rebuilt";
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(login->passwordField()->text(), "");

    const auto after = openOverflowMenu();
    EXPECT_TRUE(offers(after, "Overflow.Logout"));
    EXPECT_FALSE(offers(after, "Overflow.Login"));
}

// A link to a sign-in help flow opens it from whichever tab shows: the tab's
// landing screen offers the same links as the sign-in screen.
TEST_F(SignInScreenTest, AForgotPasswordLinkOpensTheForgotPasswordScreenFromATab) {
    Outcome<> configured;
    // The configuration is loaded before the link is handled. The last argument runs the work it
    // is given at once, on the caller's own thread.
    ConfigManager().setConfigData(configured.succeed(), configured.fail(), [](std::function<void()> work) { work(); });
    waitFor(configured);
    ASSERT_TRUE(configured.value) << configured.code();
    auto landing = topScreen();
    ASSERT_TRUE(std::dynamic_pointer_cast<TabLandingViewController>(landing));
    ASSERT_TRUE(DeepLinkHandler::handleDeepLinking("veltro://open/forgotpassword"));
    waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<ForgotPasswordVC>(topScreen())); });
    const auto& shown = selectedStack()->viewControllers();
    // Two screens mean that the link opened the forgot-password screen directly on the landing
    // screen, with no sign-in screen between them.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TabLandingViewController>(shown.front()));
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
}

TEST_F(SignInScreenTest, ARefusedSignInShowsItsAlertAndLeavesNoBiometricUserName) {
    struct Case {
        const char* user;
        const char* password;
        std::string message;
    };
    const Case cases[] = {
        // The sign-in wording of an invalid credential.
        {"wrongpw1", "not-the-password", ""},
        {"closed1", "test-closed1-pass", "Account.Not.Open"},
    };
    auto row = protectedRow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        auto login = tapProtectedRow(row);
        ASSERT_TRUE(login);
        typeAndSignIn(login, c.user, c.password);
        waitForAlert();
        if (!c.message.empty()) {
            EXPECT_EQ(alertMessage(), c.message);
        } else {
            EXPECT_FALSE(alertMessage().empty());
        }
        EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
        EXPECT_EQ(TouchIDManager::username(), "") << "a refused name never pre-fills the next launch";
        EXPECT_EQ(topScreen(), login) << "the sign-in screen stays";
        EXPECT_EQ(login->passwordField()->text(), "");
        // The alert must be closed before the next case, or its waitForAlert() would be satisfied
        // by this one.
        ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
        loop_->runUntilIdle();
        selectedStack()->popToRootViewController(false);
        loop_->runUntilIdle();
    }
}

TEST_F(SignInScreenTest, ALiveChatLearnsWhyAPasswordSignInFailed) {
    Outcome<std::shared_ptr<rizirara::ChatEngagementEntity>> engagement;
    rizirara::ChatInteractorImpl().makeChatEngagementRequest("5555550100", "BILL", "My bill", engagement.receive(),
                                                             engagement.fail(), nullptr);
    waitFor(engagement);
    ASSERT_TRUE(rizirara::ChatInteractorImpl().isChatSessionAlive());
    // The agent joins on a later poll; data passes go to an agent.
    for (int poll = 0; poll < 5 && rizirara::ChatInteractorImpl().currentChatStatus() != rizirara::ChatStatus::active;
         ++poll) {
        Outcome<std::shared_ptr<rizirara::MessageEntity>> polled;
        rizirara::ChatInteractorImpl().getMessage(polled.receive(), polled.fail());
        waitFor(polled);
    }
    ASSERT_EQ(rizirara::ChatInteractorImpl().currentChatStatus(), rizirara::ChatStatus::active);
    // Counts the recorded bodies that hold the given words. The recorder keeps everything since
    // SetUp, so the cases use different words and the first case's report is not counted for the
    // second.
    const auto told = [this](const std::string& status) {
        const auto bodies = recorder_->bodies();
        return std::count_if(bodies.begin(), bodies.end(),
                             [&](const std::string& body) { return body.find(status) != std::string::npos; });
    };
    const struct {
        const char* user;
        const char* password;
        const char* status;
    } cases[] = {
        // Form-encoded on the way: the words between the spaces.
        {"wrongpw1", "not-the-password", "Failure-Invalid"},
        {"closed1", "test-closed1-pass", "Failure-Server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        auto login = tapProtectedRow(protectedRow());
        ASSERT_TRUE(login);
        typeAndSignIn(login, c.user, c.password);
        waitForAlert();
        // The report to the chat is a request of its own and may go out after the alert shows, so
        // it gets its own wait. Waiting for exactly one means that a status sent twice before the
        // first look would fail.
        waitFor([&] { return told(c.status) == 1; });
        ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
        selectedStack()->popToRootViewController(false);
        loop_->runUntilIdle();
    }
    // The chat session outlives the temporary interactors, so it is ended here explicitly.
    rizirara::ChatInteractorImpl().killChatSession();
}

// The sign-in's own reports under "Login": a success is marked with
// "app.login" = "1", a refusal goes as the error page of the page it names.
// The screen's page views as it shows carry neither and are left out.
class SignInPages : public AnalyticsConsumer {
public:
    // Shortens a report to one comparable string. "MyVeltroApp : Login : Login" with "app.login" =
    // "1" becomes "Login app.login=1". "MyVeltroApp : Login : Error" with code "MULE-108" on page
    // "MyVeltroApp : Login : Login" becomes "Error on Login error=MULE-108". A report with both
    // marks counts as a success.
    void trackPage(const std::string& pageName, const AnalyticsDictionary& data) override {
        const std::string prefix = "MyVeltroApp : Login : ";
        if (pageName.rfind(prefix, 0) != 0) return;
        const auto login = data.find("app.login");
        const auto codes = data.find("app.errorCodes");
        if (login != data.end()) {
            pages.push_back(pageName.substr(prefix.size()) + " app.login=" + login->second);
        } else if (codes != data.end()) {
            const auto on = data.find("app.pageWithMessage");
            // A refusal that names no page is recorded with "-", so it is still listed and fails
            // the comparison visibly.
            const std::string page = on == data.end() ? std::string("-") : on->second;
            pages.push_back(pageName.substr(prefix.size()) + " on " +
                            (page.rfind(prefix, 0) == 0 ? page.substr(prefix.size()) : page) + " error=" + codes->second);
        }
    }
    void trackAction(const std::string&, const AnalyticsDictionary&) override {}
    void trackDeepLink(const std::string&) override {}
    std::vector<std::string> pages;
};

TEST_F(SignInScreenTest, EachRoadOfTheSignInReportsItsPages) {
    auto analytics = std::make_shared<SignInPages>();
    AnalyticsDataManager::sharedInstance().addConsumer(analytics);
    const auto rowOpened = [this] { return static_cast<bool>(std::dynamic_pointer_cast<RowScreen>(topScreen())); };

    auto login = tapProtectedRow(protectedRow());
    ASSERT_TRUE(login);
    typeAndSignIn(login, "wrongpw1", "not-the-password");
    waitForAlert();
    // Whole lists are compared here and below, so an extra report, a missing one or a different
    // order fails the test.
    EXPECT_EQ(analytics->pages, std::vector<std::string>{"Error on Login error=MULE-108"});
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    selectedStack()->popToRootViewController(false);
    loop_->runUntilIdle();

    // A password sign-in reports the one success page.
    analytics->pages.clear();
    login = tapProtectedRow(protectedRow());
    ASSERT_TRUE(login);
    typeAndSignIn(login, "owner1", "test-owner1-pass");
    waitFor(rowOpened);
    EXPECT_EQ(analytics->pages, std::vector<std::string>{"Login app.login=1"});
    OAuthInteractor().signOut();
    selectedStack()->popToRootViewController(false);
    loop_->runUntilIdle();

    // A biometric sign-in reports its own page once the account is known, then the success.
    enrolOwner();
    // Enrolling includes a password sign-in, which reports its own success page; that is dropped
    // so that the list holds the biometric round alone.
    analytics->pages.clear();
    // The outcome is scripted before the row is tapped, because the sign-in screen prompts by
    // itself once its decision delay has passed.
    BiometricDevice::scriptOutcome(BiometricDevice::Outcome::success);
    login = tapProtectedRow(protectedRow());
    ASSERT_TRUE(login);
    loop_->advance(LoginVC::kBiometricDecisionDelay);
    waitFor(rowOpened);
    EXPECT_EQ(analytics->pages, (std::vector<std::string>{"Touch ID Login app.login=1", "Login app.login=1"}));
    OAuthInteractor().signOut();
}

TEST_F(SignInScreenTest, MaintenanceClosesAPresentedSignInScreenFirst) {
    sandbox_->setMaintenance(true);
    // Presented: the sign-in screen goes, then the maintenance screen comes.
    auto screen = pushScreen();
    screen->appBasePresenter()->launchLogin(true);
    loop_->runUntilIdle();
    auto presented = std::dynamic_pointer_cast<LoginVC>(topMost());
    ASSERT_TRUE(presented);
    typeAndSignIn(presented, "owner1", "test-owner1-pass");
    waitFor([] { return EmergencyMessageViewController::alreadyShown(); });
    // Asks the screen that presented the sign-in, since the maintenance screen now covers the tabs
    // and says nothing about what lies beneath it.
    EXPECT_FALSE(screen->presentedViewController()) << "the sign-in screen was dismissed";
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
}

TEST_F(SignInScreenTest, MaintenanceShowsOverAPushedSignInScreen) {
    sandbox_->setMaintenance(true);
    auto login = tapProtectedRow(protectedRow());
    ASSERT_TRUE(login);
    typeAndSignIn(login, "owner1", "test-owner1-pass");
    waitFor([] { return EmergencyMessageViewController::alreadyShown(); });
    // In contrast to the presented case, a pushed sign-in screen belongs to the tab's stack and is
    // left there.
    EXPECT_TRUE(onStack(login)) << "the pushed sign-in screen stays under it";
    EXPECT_FALSE(shownAlert());
}

TEST_F(SignInScreenTest, AfterTheSignInTheRowsScreenOpensAndTheSignInScreenIsGone) {
    auto login = tapProtectedRow(protectedRow());
    ASSERT_TRUE(login);
    // Holds even for a row that asks for a sign-in alone, without step-up.
    EXPECT_TRUE(login->isStepUpLogin());
    typeAndSignIn(login, "owner1", "test-owner1-pass");
    waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<RowScreen>(topScreen())); });
    EXPECT_FALSE(onStack(login));
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(SessionRepository::sharedInstance()->currentAccountData()->accountId(), "100000001");
}

TEST_F(SignInScreenTest, ARowRefusesARoleItExcludesAndAStepUpItLacks) {
    struct Case {
        const char* user;
        const char* password;
        SecurityType type;
        std::optional<std::vector<Role>> roles;
        const char* message;
    };
    // Both users sign in successfully and are refused by the row afterwards. device1 is not in a
    // list that holds just account_owner; stepup1 meets no limit on roles, so the step-up status
    // that sandboxOptions() gave it is the one ground for refusal.
    const Case cases[] = {
        {"device1", "test-device1-pass", SecurityType::login_intercept, std::vector<Role>{Role::account_owner},
         "Login.User.Role.Not.Allowed"},
        {"stepup1", "test-stepup1-pass", SecurityType::login_2fa_intercept, std::nullopt, "2FA_Error.Message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        auto login = tapProtectedRow(protectedRow(c.type, c.roles));
        ASSERT_TRUE(login);
        typeAndSignIn(login, c.user, c.password);
        waitForAlert();
        EXPECT_EQ(alertMessage(), c.message);
        EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
        EXPECT_FALSE(std::dynamic_pointer_cast<RowScreen>(topScreen())) << "the row does not open";
        ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
        loop_->runUntilIdle();
        // The refusal leaves the person signed in. Without signing out, the next case's tap would
        // not bring up the sign-in screen.
        OAuthInteractor().signOut();
        selectedStack()->popToRootViewController(false);
        loop_->runUntilIdle();
    }
}

TEST_F(SignInScreenTest, APhoneNumberIsSentAsItsDigitsAndABlankNameIsNeverSent) {
    // The user names of the password sign-ins sent so far.
    const auto sentNames = [this] {
        std::vector<std::string> names;
        for (const auto& body : recorder_->bodies()) {
            // Parsing without exceptions: a body that is empty or form-encoded gives a discarded
            // value, which is no object and is passed over.
            const auto sent = nlohmann::json::parse(body, nullptr, false);
            // The grant type separates password sign-ins from the other JSON requests the
            // application sends.
            if (sent.is_object() && sent.value("grant_type", std::string()) == "password") {
                names.push_back(sent.value("username", std::string()));
            }
        }
        return names;
    };
    auto login = tapProtectedRow(protectedRow());
    ASSERT_TRUE(login);
    typeAndSignIn(login, "    ", "test-owner1-pass");
    loop_->runUntilIdle();
    // Asserted right after the loop is idle, without waiting for a server: the blank name is
    // turned down on the device.
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(alertMessage(), "Login.Username.Required");
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    loop_->runUntilIdle();
    EXPECT_TRUE(sentNames().empty()) << "nothing goes out for a blank name";

    typeAndSignIn(login, "(555) 555-0100", "test-owner1-pass");
    waitForAlert();
    // "(555) 555-0100" goes out as "5555550100". The list holds this one name, which also shows
    // that the blank attempt added nothing later on.
    EXPECT_EQ(sentNames(), std::vector<std::string>{"5555550100"});
}

// The biometric sign-in as the sensor answers it: each outcome of the prompt
// (or of the enrolled set before it) and what the person then sees.
TEST_F(SignInScreenTest, ABiometricSignInEndsAsTheSensorAnswers) {
    enrolOwner();
    struct Case {
        const char* name;
        BiometricDevice::Outcome outcome;
        bool signsIn;
        bool alert;
    };
    // The order matters, because the cases share one enrolment. Cancel, lockout and success leave
    // it in place, the changed set takes it away and is followed by a new enrolment, and the case
    // without enrolled biometrics comes last, as nothing restores the set-up after it.
    const Case cases[] = {
        {"Cancel", BiometricDevice::Outcome::cancel, false, false},
        {"Lockout", BiometricDevice::Outcome::lockout, false, false},
        {"Success", BiometricDevice::Outcome::success, true, false},
        {"ChangedSet", BiometricDevice::Outcome::changedSet, false, true},
        {"NotEnrolled", BiometricDevice::Outcome::notEnrolled, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the lockout that the "Lockout" case leaves behind, so it does not decide the
        // cases after it.
        BiometricDevice::setLockedOut(false);
        // The list of shown prompts grows over the whole test, enrolment included, so each case
        // compares with its length at the start.
        const auto prompts = BiometricDevice::shownPrompts().size();
        BiometricDevice::scriptOutcome(c.outcome);
        auto login = tapProtectedRow(protectedRow());
        ASSERT_TRUE(login);
        EXPECT_EQ(login->usernameField()->text(), "owner1") << "pre-filled";
        // Shown with the name that set biometric sign-in up, it asks by itself.
        loop_->advance(LoginVC::kBiometricDecisionDelay);
        if (c.signsIn) {
            waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<RowScreen>(topScreen())); });
            EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
            EXPECT_FALSE(onStack(login));
            EXPECT_EQ(BiometricDevice::shownPrompts().size(), prompts + 1);
            OAuthInteractor().signOut();
        } else if (c.alert) {
            // The sensor's set no longer matches, which is noticed before asking; the person gets
            // an alert and the number of prompts stays as it was.
            waitForAlert();
            EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
            EXPECT_EQ(BiometricDevice::shownPrompts().size(), prompts) << "no prompt for a credential that is gone";
            ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
        } else {
            // Waits until the prompt has been shown, then lets the loop run dry, so that an alert
            // following the cancellation would be up before its absence is checked.
            waitFor([&] { return BiometricDevice::shownPrompts().size() > prompts; });
            loop_->runUntilIdle();
            EXPECT_FALSE(shownAlert()) << "a cancelled prompt is not explained";
            EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
            EXPECT_EQ(topScreen(), login);
            EXPECT_TRUE(TouchIDManager::isTouchIDActive()) << "kept for the next try";
        }
        loop_->runUntilIdle();
        selectedStack()->popToRootViewController(false);
        loop_->runUntilIdle();
        if (c.outcome == BiometricDevice::Outcome::changedSet) {
            // The set changed: enrol again for the next case.
            BiometricDevice::simulate(platform::BiometryType::touchID);
            // The old set-up is removed first, because enrolOwner() expects the enrolment page
            // after the password sign-in.
            TouchIDManager().resetTouchID();
            enrolOwner();
        }
    }
}

// After sign-ins with a password (refused and accepted) and with biometrics,
// no password and no token is in any file the run left or in the debug log.
// The keychain's own store is where tokens belong and is left out.
TEST_F(SignInScreenTest, NoPasswordOrTokenIsWrittenToAFileOrTheLog) {
    auto row = protectedRow();
    auto login = tapProtectedRow(row);
    ASSERT_TRUE(login);
    // The refused password differs from the accepted one, so the search at the end can tell
    // whether either of them leaked.
    typeAndSignIn(login, "owner1", "wrong-owner1-pass");
    waitForAlert();
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    selectedStack()->popToRootViewController(false);
    loop_->runUntilIdle();

    enrolOwner();
    BiometricDevice::scriptOutcome(BiometricDevice::Outcome::success);
    login = tapProtectedRow(row);
    loop_->advance(LoginVC::kBiometricDecisionDelay);
    waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<RowScreen>(topScreen())); });
    // Read while the biometric sign-in's session is still open, since the tokens to search for
    // come from it.
    const auto session = SessionRepository::sharedInstance()->getLoginSession();
    ASSERT_TRUE(session);
    std::vector<std::string> secrets = {"wrong-owner1-pass", "test-owner1-pass", session->accessToken(),
                                        SessionRepository::sharedInstance()->getMAGSession()->accessToken()};
    // A session may come without a refresh token, so it is added to the search when there is one.
    if (session->refreshToken()) secrets.push_back(*session->refreshToken());
    expectNoFileOrLogHolds(secrets);
}

// Enrolment after a password sign-in with the simulated sensor: the flags are
// set and the row that asked for the sign-in opens; Settings then shows the
// biometric switch on, and turning it off removes the keychain's biometric
// refresh token. No password or token is left in a file outside the keychain.
TEST_F(SignInScreenTest, EnrolmentSetsBiometricSignInUpAndTheSettingsSwitchTakesItBackOut) {
    // Repeats the steps of enrolOwner() instead of calling it, because that helper signs out at
    // the end and this test goes on to Settings and the open session.
    BiometricDevice::simulate(platform::BiometryType::touchID);
    TouchIDManager::setIsTouchIDEnabled(true);
    auto login = tapProtectedRow(protectedRow());
    ASSERT_TRUE(login);
    typeAndSignIn(login, "owner1", "test-owner1-pass");
    waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<TouchIDSplashViewController>(topScreen())); });
    acceptEnrolment(std::dynamic_pointer_cast<TouchIDSplashViewController>(topScreen()));
    EXPECT_TRUE(TouchIDManager::isTouchIDActive());
    EXPECT_TRUE(TouchIDManager::isTouchIDEnabled());
    EXPECT_EQ(TouchIDManager::username(), "owner1");
    // Reads the store's file anew on each call and looks for the name under which the token is
    // kept, not for its value, so the same check works before and after the switch is turned off.
    const auto keychainHoldsBiometricToken = [] {
        std::ifstream in(platform::Keychain::storeFile(), std::ios::binary);
        const std::string items((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return items.find(TouchIDManager::TouchIDRefreshToken) != std::string::npos;
    };
    // Checked while biometric sign-in is on, so that not finding the name later means it was
    // removed and not that it was never there.
    EXPECT_TRUE(keychainHoldsBiometricToken());

    auto settings = platform::Storyboard::named("Settings")->instantiateInitialViewController();
    topScreen()->present(settings, false);
    loop_->runUntilIdle();
    std::string title = getLocalizedString("TouchID.Button.UseTouchID");
    // The row's title carries the same placeholder as the confirmation text and must be filled in
    // before the table is searched for it.
    if (const auto at = title.find("%@"); at != std::string::npos) title.replace(at, 2, "Touch ID");
    auto row = UIDriver::scrollToText<SwitchTableViewCell>(window_, title);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row.view->switchControl()->isOn());
    // One tap on the switch has to undo all that enrolment set up: the active flag, the enabled
    // flag and the keychain's entry.
    ASSERT_TRUE(UIDriver::toggle(row.view->switchControl()).ok());
    loop_->runUntilIdle();
    EXPECT_FALSE(TouchIDManager::isTouchIDActive());
    EXPECT_FALSE(TouchIDManager::isTouchIDEnabled());
    EXPECT_FALSE(keychainHoldsBiometricToken());

    // The session is still there after the switch is turned off: giving up biometric sign-in does
    // not sign the person out, so its tokens can be searched for.
    const auto session = SessionRepository::sharedInstance()->getLoginSession();
    ASSERT_TRUE(session);
    std::vector<std::string> secrets = {"test-owner1-pass", session->accessToken(),
                                        SessionRepository::sharedInstance()->getMAGSession()->accessToken()};
    if (session->refreshToken()) secrets.push_back(*session->refreshToken());
    expectNoFileOrLogHolds(secrets);
}

} // namespace sign_in_screen_tests
} // namespace veltro::testing
