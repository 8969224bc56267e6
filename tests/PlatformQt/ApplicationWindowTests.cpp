// The application's window as a person sees it, drawn offscreen: the launch
// through the program's entry against the Sandbox, with a grab of each step in
// the build folder (renderer/application-*.png).
#include "QtRenderTestSupport.hpp"
#include "tests/support/TestPaths.hpp"

#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <QAbstractButton>

#include <filesystem>
#include <memory>
#include <typeinfo>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace application_window_tests {

using qttest::showsLabel;

// A cold start that answered the location question and saw what's new at an
// earlier launch, so the road needs no person until the tab bar.
class ApplicationWindow : public veltro::testing::SandboxEndToEnd {
protected:
    void SetUp() override {
        qtTestApplication();
        SandboxEndToEnd::SetUp();
        useLanguage("en-US");
        std::filesystem::copy_file(resources_ / "Environments_e2e.plist", resources_ / "Environments_qa.plist");
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy_file(shipped / "Localizable_en.json", resources_ / "Localizable_en.json");
        std::filesystem::copy(shipped / "Images", resources_ / "Images", std::filesystem::copy_options::recursive);
        veltro::ConfigManager::setConfigurationDict(nlohmann::json::object());
        platform::Application::resetShared();
        platform::UserNotificationCenter::setCurrent(nullptr);
        platform::Storyboard::unregisterAll();
        veltro::AppStoryboards::registerAll();
        auto defaults = platform::UserDefaults::standard();
        defaults->setBool(std::string(veltro::UserDefaultsConstants::locationSDKPreference), false);
        defaults->setString(std::string(veltro::UserDefaultsConstants::campaignKey), "spring-upgrade-2026");
        veltro::Utils::isWhatsNewNeeded();
    }
    void launch() {
        delegate_ = std::make_shared<veltro::AppDelegate>();
        delegate_->setOutputIsTerminal([] { return true; });
        veltro::CarrierUIApplication::start(delegate_);
        loop_->runUntilIdle();
        renderer_ = std::make_unique<platform::QtRenderer>(delegate_->window());
        renderer_->setAutoUpdate(true);
        renderer_->widget()->show();
    }
    void TearDown() override {
        renderer_.reset();
        veltro::AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        SandboxEndToEnd::TearDown();
    }

    // Lets answers arrive and virtual time pass until `done` holds, drawing as it goes.
    bool reach(const std::function<bool()>& done) {
        for (int turn = 0; turn < 80; ++turn) {
            renderer_->update();
            qttest::settle();
            if (done()) return true;
            step(done);
        }
        renderer_->update();
        return done();
    }
    QWidget* root() const { return renderer_->widget(); }
    std::shared_ptr<platform::ViewController> top() const { return delegate_->window()->topViewController(); }
    bool tabsShown() const {
        auto tabs = delegate_->getTabController();
        return tabs && (shownButton("Dashboard") || showsLabel(root(), "Dashboard"));
    }
    std::shared_ptr<veltro::WelcomeViewController> welcome() const {
        return std::dynamic_pointer_cast<veltro::WelcomeViewController>(delegate_->rootViewController()->current());
    }
    QAbstractButton* shownButton(const QString& title) const {
        for (auto* button : root()->findChildren<QAbstractButton*>()) {
            if (button->text() == title && button->isVisibleTo(root())) return button;
        }
        return nullptr;
    }

    std::shared_ptr<veltro::AppDelegate> delegate_;
    std::unique_ptr<platform::QtRenderer> renderer_;
};

TEST_F(ApplicationWindow, TheWindowShowsWelcomeThenTheTabBar) {
    launch();
    ASSERT_TRUE(reach([&] { return showsLabel(root(), "Welcome to MyVeltro"); }));
    EXPECT_GT(qttest::saveGrab(root(), "application-welcome"), 0u);
    ASSERT_TRUE(reach([&] { return tabsShown(); }));
    for (const char* tab : {"Dashboard", "Billing", "Shop", "Usage", "Support"}) {
        EXPECT_TRUE(shownButton(tab) || showsLabel(root(), tab)) << tab;
    }
    EXPECT_FALSE(showsLabel(root(), "Welcome to MyVeltro"));
    EXPECT_GT(qttest::saveGrab(root(), "application-tabs"), 0u);
}

// The web engine comes with the first web view shown (none is on the road to
// the tab bar): until then its libraries take no memory.
TEST_F(ApplicationWindow, TheRoadToTheTabBarLeavesTheWebEngineOutOfTheProcess) {
    launch();
    ASSERT_TRUE(reach([&] { return tabsShown(); }));
    for (const char* library : {"libPlatformQtWebEngine.so", "libQt6WebEngineCore.so", "libQt6WebEngineWidgets.so"}) {
        EXPECT_FALSE(qttest::mapsLibrary(library)) << library;
    }
}

TEST_F(ApplicationWindow, AStoppedSandboxShowsWelcomesErrorAndARetryReachesTheTabsOnceItIsBack) {
    const int port = sandbox_->port();
    sandbox_->stop();
    launch();
    const QString retry = QString::fromStdString(veltro::getLocalizedString("Welcomescreen.retry"));
    ASSERT_TRUE(reach([&] { return shownButton(retry) != nullptr; }));
    auto screen = welcome();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->errorLabel()->attributedText());
    const auto message = QString::fromStdString(screen->errorLabel()->attributedText()->string());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(showsLabel(root(), message)) << "the failure is said in the window, not only in the terminal";
    EXPECT_FALSE(delegate_->getTabController());
    EXPECT_GT(qttest::saveGrab(root(), "application-welcome-error"), 0u);

    ASSERT_EQ(sandbox_->start(port), port);
    shownButton(retry)->click();
    ASSERT_TRUE(reach([&] { return tabsShown(); }));
    EXPECT_GT(qttest::saveGrab(root(), "application-tabs-after-retry"), 0u);
}

// A quick action handed over while the sign-in sheet shows after a refused
// sign-in (its alert answered, or still up) goes back through the welcome
// screen as it does from the Dashboard: the sheet goes with the tab bar that
// presented it and the new tab bar shows the action's tab, with nothing of the
// old sheet left in the window; pay bill then asks for a sign-in of its own.
TEST_F(ApplicationWindow, AQuickActionOverARefusedSignInShowsItsTab) {
    using platform::UIDriver;
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "the refusal answered" : "the refusal still up");
        if (!delegate_) launch();
        ASSERT_TRUE(reach([&] { return tabsShown(); }));
        auto tabs = delegate_->getTabController();
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(tabs->selectedViewController());
        ASSERT_TRUE(stack);
        auto landing = stack->viewControllers().front();
        ASSERT_TRUE(reach([&] { return !landing->navigationItem().rightBarButtonItems().empty(); }));
        ASSERT_TRUE(UIDriver::tapBarButton(landing->navigationItem().rightBarButtonItems().front(), landing).ok());
        std::shared_ptr<platform::AlertController> menu;
        ASSERT_TRUE(reach([&] { return static_cast<bool>(menu = std::dynamic_pointer_cast<platform::AlertController>(top())); }));
        ASSERT_TRUE(UIDriver::tapAlertAction(menu, veltro::getLocalizedString("Overflow.Login")));
        std::shared_ptr<veltro::LoginVC> login;
        ASSERT_TRUE(reach([&] { return static_cast<bool>(login = std::dynamic_pointer_cast<veltro::LoginVC>(top())); }));
        ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), "owner1"));
        ASSERT_TRUE(UIDriver::typeText(login->passwordField(), "not-the-password"));
        loop_->advance(veltro::LoginVC::kButtonCheckDelay);
        ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
        std::shared_ptr<platform::AlertController> refused;
        ASSERT_TRUE(reach([&] { return static_cast<bool>(refused = std::dynamic_pointer_cast<platform::AlertController>(top())); }));
        if (answered) {
            ASSERT_FALSE(refused->actions().empty());
            ASSERT_TRUE(UIDriver::tapAlertAction(refused, refused->actions().front()->title()));
            ASSERT_TRUE(reach([&] { return top() == login; }));
        }
        EXPECT_GT(qttest::saveGrab(root(), std::string("application-refused-sign-in-") + (answered ? "1" : "2")), 0u);

        ASSERT_TRUE(veltro::CarrierUIApplication::deliver("quickaction:paybill"));
        const bool billing = reach([&] {
            auto shown = delegate_->getTabController();
            return shown && shown != tabs && shown->selectedIndex() == veltro::TabViewController::INDEX_BILLING &&
                   !delegate_->rootViewController()->deepLink();
        });
        EXPECT_GT(qttest::saveGrab(root(), std::string("application-quick-action-after-refusal-") + (answered ? "1" : "2")), 0u);
        const auto onTop = top();
        const platform::ViewController* shownOnTop = onTop.get();
        ASSERT_TRUE(billing) << "the Billing tab never came; on top: " << (shownOnTop ? typeid(*shownOnTop).name() : "nothing");
        QWidget* oldSheet = renderer_->widgetFor(*login->view());
        EXPECT_FALSE(oldSheet && oldSheet->isVisible()) << "the refused sign-in's sheet still shows";
        // Pay bill pays with the account's stored methods: it asks for a sign-in
        // of its own first, a new one, not the refused one left over.
        auto asked = std::dynamic_pointer_cast<veltro::LoginVC>(top());
        ASSERT_TRUE(asked) << "pay bill asks for a sign-in first";
        EXPECT_NE(asked, login) << "the refused sign-in is gone";
        EXPECT_TRUE(asked->completionBlock()) << "the sign-in goes on to pay bill";
        // Back to the Dashboard for the next road.
        delegate_->getTabController()->setAccountTabIndex();
    }
}
} // namespace application_window_tests
