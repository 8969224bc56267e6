// The application's window as a person sees it, drawn offscreen: the launch
// through the program's entry against the Sandbox, with a grab of each step in
// the build folder (renderer/application-*.png).
#include "QtRenderTestSupport.hpp"
#include "tests/support/TestPaths.hpp"

#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <QAbstractButton>

#include <filesystem>
#include <memory>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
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

} // namespace application_window_tests
