#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {

// The shipped English texts (from the `shipped` resource folder, the test
// file's VELTRO_SHIPPED_RESOURCES) in the run's resource folder, so screens
// read as a person sees them.
inline void useShippedTexts(const std::filesystem::path& shipped, const std::filesystem::path& resources) {
    std::filesystem::copy_file(shipped / "Localizable_en.json", resources / "Localizable_en.json",
                               std::filesystem::copy_options::overwrite_existing);
}

// The application's storyboards registered afresh; the Sandbox's campaign was
// seen at an earlier launch, so nothing covers the screens.
inline void registerAppScreens() {
    platform::Storyboard::unregisterAll();
    AppStoryboards::registerAll();
    platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                  "spring-upgrade-2026");
}

// The application's shell over the Sandbox with the device session: a window
// whose root shows the tabs, and the application delegate.
class AppShellEndToEnd : public DeviceSessionEndToEnd {
protected:
    void TearDown() override {
        closeShell();
        DeviceSessionEndToEnd::TearDown();
    }

    // The window, its root with the tabs `maker` builds (the shipped tabs
    // without one) and the shared application delegate.
    void openShell(TabViewController::TabsMaker maker = {}) {
        window_ = std::make_shared<platform::Window>();
        root_ = std::make_shared<RootViewController>();
        tabs_ = std::make_shared<TabViewController>();
        tabs_->setTabsMaker(std::move(maker));
        tabs_->resetAllControllers();
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
        root_->switchToViewController(tabs_);
        delegate_ = std::make_shared<AppDelegate>();
        delegate_->setWindow(window_);
        AppDelegate::setShared(delegate_);
        loop_->runUntilIdle();
    }
    // No shared delegate, no registered storyboards.
    static void closeShell() {
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
    }

    std::shared_ptr<platform::NavigationController> selectedStack() const {
        return std::dynamic_pointer_cast<platform::NavigationController>(tabs_->selectedViewController());
    }
    // What shows on top of the selected tab, through presentations.
    std::shared_ptr<platform::ViewController> topMost() const {
        std::shared_ptr<platform::ViewController> top = selectedStack();
        while (true) {
            if (auto presented = top->presentedViewController()) {
                top = presented;
            } else if (auto nav = std::dynamic_pointer_cast<platform::NavigationController>(top);
                       nav && nav->topViewController() && nav->topViewController()->presentedViewController()) {
                top = nav->topViewController()->presentedViewController();
            } else if (nav && nav->topViewController()) {
                return nav->topViewController();
            } else {
                return top;
            }
        }
    }
    // On the selected tab's landing screen: the profile icon's menu, "sign
    // in", the user name and password typed, "Sign in" tapped; the tabs are
    // rebuilt for the signed-in user.
    void signInThroughTheMenu(const std::string& user, const std::string& password) {
        using platform::UIDriver;
        // The Dashboard stays held while the sign-in screen it presented is up.
        std::shared_ptr<platform::ViewController> landing;
        chooseFromTheMenu("Overflow.Login", &landing);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        waitFor([this] { return static_cast<bool>(std::dynamic_pointer_cast<LoginVC>(topMost())); });
        auto login = std::dynamic_pointer_cast<LoginVC>(topMost());
        const int resets = tabs_->resets();
        ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), user));
        ASSERT_TRUE(UIDriver::typeText(login->passwordField(), password));
        loop_->advance(LoginVC::kButtonCheckDelay);
        ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
        waitFor([&] { return tabs_->resets() > resets && !std::dynamic_pointer_cast<LoginVC>(topMost()); });
        ASSERT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
    }
    // On the selected tab's landing screen: the profile icon's menu, "sign
    // out", and "sign out" again on the sheet that asks; the tabs are rebuilt
    // for the device session.
    void signOutThroughTheMenu() {
        using platform::UIDriver;
        const int resets = tabs_->resets();
        chooseFromTheMenu("Overflow.Logout");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        std::shared_ptr<platform::AlertController> asked;
        waitFor([&] {
            asked = std::dynamic_pointer_cast<platform::AlertController>(topMost());
            return asked && asked->message() == getLocalizedString("SignOut.AlertMsg");
        });
        ASSERT_TRUE(UIDriver::tapAlertAction(asked, getLocalizedString("Overflow.Logout")));
        waitFor([&] { return tabs_->resets() > resets; });
        ASSERT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    }
    std::shared_ptr<platform::ViewController> landingScreen() const { return selectedStack()->viewControllers().front(); }
    // The selected tab's landing screen's profile icon, then the menu's action
    // of that title; `tapped` keeps the landing screen whose icon was tapped.
    void chooseFromTheMenu(const std::string& titleKey, std::shared_ptr<platform::ViewController>* tapped = nullptr) {
        using platform::UIDriver;
        waitFor([&] { return !landingScreen()->navigationItem().rightBarButtonItems().empty(); });
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // The screen and icon shown now: answers the wait let in may have
        // rebuilt the tabs or set the bar again.
        const auto landing = landingScreen();
        if (tapped) *tapped = landing;
        const auto& items = landing->navigationItem().rightBarButtonItems();
        ASSERT_FALSE(items.empty());
        const auto icon = items.front();
        const auto result = UIDriver::tapBarButton(icon, landing);
        ASSERT_TRUE(result) << result.reason();
        loop_->runUntilIdle();
        auto menu = std::dynamic_pointer_cast<platform::AlertController>(topMost());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(UIDriver::tapAlertAction(menu, getLocalizedString(titleKey)));
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<RootViewController> root_;
    std::shared_ptr<TabViewController> tabs_;
    std::shared_ptr<AppDelegate> delegate_;
};

} // namespace veltro::testing
