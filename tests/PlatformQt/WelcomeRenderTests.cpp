/*
 * Draws the root screen offscreen through the Qt renderer and checks which labels and buttons a
 * person would see. One test goes through the application delegate twice, connected and then
 * offline; the other puts the tab bar under the root screen by hand, without a delegate. Both
 * follow the same order: register storyboards, build the window and its screens, attach a
 * renderer, show, run the loop until idle, update the renderer, settle, and only then inspect
 * widgets. The storyboard registry, transport, reachability, session repository and delegate are
 * shared by the whole process, so what one pass or test leaves there can reach the next.
 */
#include "QtRenderTestSupport.hpp"
#include "QtTestApplication.hpp"

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/Reachability.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace welcome_render_tests {

// The title must match the whole button text. Visibility is judged relative to `root`, so a button
// that exists in the tree but is hidden, itself or through a parent below `root`, does not count.
bool showsButton(QWidget* root, const std::string& title) {
    for (auto* b : root->findChildren<QPushButton*>()) {
        if (b->text() == QString::fromStdString(title) && b->isVisibleTo(root)) return true;
    }
    return false;
}

// The welcome screen as the application starts, drawn offscreen: first while
// it signs the device in, then after a launch without a network. The grabs
// land in the build folder for a person to look at.
TEST(WelcomeRenderTest, TheWelcomeScreenLoadsThenShowsItsErrorWithRetryAndSignIn) {
    qtTestApplication();
    auto loop = platform::TestRunLoop::install();
    auto transport = std::make_shared<platform::FakeTransport>();
    platform::HttpTransport::setShared(transport);
    auto reachability = std::make_shared<platform::FakeReachability>();
    platform::Reachability::setShared(reachability);
    // Cleared first, so registration starts from an empty registry whichever test ran before.
    platform::Storyboard::unregisterAll();
    veltro::AppStoryboards::registerAll();

    // `grab` names both the failure trace and the saved image, so the two passes keep separate
    // pictures.
    struct Case {
        const char* grab;
        bool connected;
    };
    for (const Case c : {Case{"welcome-loading", true}, Case{"welcome-error", false}}) {
        SCOPED_TRACE(c.grab);
        // Set before the window and its screens are built, so that what they read at launch is
        // already this case's status.
        reachability->setStatus(c.connected ? platform::ReachabilityStatus::reachableViaWiFi
                                            : platform::ReachabilityStatus::notReachable);
        // A usable device session keeps the screen loading for its one-second wait.
        if (c.connected) {
            // The expiry is counted from the platform's clock, one hour ahead, so the token is
            // still valid while the screen is drawn.
            veltro::SessionRepository::sharedInstance()->setMAGSession(
                veltro::OAuthEntity("mag-token", platform::Clock::current()->now() + std::chrono::hours(1)));
        } else {
            // The repository outlives the pass: without this the offline launch would still find
            // the session stored by the connected one.
            veltro::SessionRepository::sharedInstance()->invalidateSession("MAG");
        }
        auto window = std::make_shared<platform::Window>();
        auto root = std::make_shared<veltro::RootViewController>();
        auto delegate = std::make_shared<veltro::AppDelegate>();
        delegate->setWindow(window);
        veltro::AppDelegate::setShared(delegate);
        window->setRootViewController(root);
        // Declared after the window, so it is destroyed before this pass's own reference to the
        // window goes.
        platform::QtRenderer renderer(window);
        QWidget* widget = renderer.widget();
        widget->resize(390, 760);
        window->makeKeyAndVisible();
        widget->show();
        loop->runUntilIdle();
        // Comes after the loop has run, so the widgets take up what the queued work changed in the
        // screens.
        renderer.update();
        qttest::settle();

        auto welcome = std::dynamic_pointer_cast<veltro::WelcomeViewController>(root->current());
        ASSERT_TRUE(welcome);
        EXPECT_TRUE(qttest::showsLabel(widget, QString::fromStdString(veltro::getLocalizedString("Welcomescreen.title"))));
        if (c.connected) {
            EXPECT_TRUE(qttest::showsLabel(widget, QString::fromStdString(veltro::getLocalizedString("Welcomescreen.message"))));
            EXPECT_TRUE(qttest::showsLabel(
                widget, QString::fromStdString(veltro::getLocalizedString("Welcomescreen.authenticating"))));
            // The title shows in both cases; the absent texts and buttons are what tell loading
            // from error.
            EXPECT_FALSE(showsButton(widget, veltro::getLocalizedString("Welcomescreen.retry")));
        } else {
            EXPECT_TRUE(
                qttest::showsLabel(widget, QString::fromStdString(veltro::getLocalizedString("Welcomescreen.no_network"))));
            EXPECT_TRUE(showsButton(widget, veltro::getLocalizedString("Welcomescreen.retry")));
            EXPECT_TRUE(showsButton(widget, veltro::getLocalizedString("Welcomescreen.signin")));
            EXPECT_FALSE(qttest::showsLabel(
                widget, QString::fromStdString(veltro::getLocalizedString("Welcomescreen.authenticating"))));
        }
        EXPECT_GT(qttest::saveGrab(widget, c.grab), 1000u);
        // Each pass makes its own delegate, so the shared one is dropped before the next begins.
        veltro::AppDelegate::setShared(nullptr);
    }
    // Takes the fakes out of the shared slots, so later tests do not run against them.
    platform::HttpTransport::setShared(nullptr);
    platform::Reachability::setShared(nullptr);
    platform::Storyboard::unregisterAll();
}

// The root screen draws as the child it shows: after the welcome screen, the
// tab bar with its tabs and the selected tab's navigation bar.
TEST(WelcomeRenderTest, TheTabBarUnderTheRootScreenIsDrawnWithItsBars) {
    qtTestApplication();
    auto loop = platform::TestRunLoop::install();
    platform::Storyboard::unregisterAll();
    veltro::AppStoryboards::registerAll();
    auto window = std::make_shared<platform::Window>();
    auto root = std::make_shared<veltro::RootViewController>();
    window->setRootViewController(root);
    // Done before the renderer is created, so its first drawing already has the tab controller as
    // the root's child.
    root->switchToViewController(std::make_shared<veltro::TabViewController>());
    platform::QtRenderer renderer(window);
    QWidget* widget = renderer.widget();
    widget->resize(390, 760);
    window->makeKeyAndVisible();
    widget->show();
    loop->runUntilIdle();
    renderer.update();
    qttest::settle();
    for (const char* tab : {"Dashboard", "Billing", "Shop", "Usage", "Support"}) {
        // Either widget kind will do, so the check holds whether a tab is drawn as a button or as
        // a label.
        EXPECT_TRUE(showsButton(widget, tab) || qttest::showsLabel(widget, tab)) << tab;
    }
    EXPECT_TRUE(qttest::showsLabel(widget, "MyVeltro")) << "the navigation bar's title";
    EXPECT_GT(qttest::saveGrab(widget, "root-tabs"), 1000u);
}

} // namespace welcome_render_tests
