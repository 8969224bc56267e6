/*
 * Registers the application's storyboards, shows its tab controller in a window and checks the
 * drawn result in three states: the tab bar at start, the overflow menu open, and the menu closed
 * again. After each change the loop runs first, then the renderer updates and Qt settles, so the
 * searches see widgets that match the current views. Storyboard registrations are static state,
 * cleared at both ends of the test.
 */
#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace tab_bar_render_tests {

using TabBarRenderTest = qttest::QtWindowTest;

bool showsButton(QWidget* root, const QString& text) {
    for (auto* b : root->findChildren<QPushButton*>()) {
        // Matches part of a caption, so "Pay" would find "Pay now", and an empty text matches the
        // first visible button. isVisibleTo leaves out buttons hidden inside root without needing
        // root itself on screen.
        if (b->text().contains(text) && b->isVisibleTo(root)) return true;
    }
    return false;
}

// The application's tab bar in the window with the Dashboard tab selected,
// then the overflow menu of the Dashboard's landing screen. The grabs are left
// in the build folder.
TEST_F(TabBarRenderTest, TheTabBarShowsItsFiveTabsAndTheDashboardsOverflowMenu) {
    // Clears registrations left by an earlier test, for instance one that a failed ASSERT ended
    // before its own cleanup.
    Storyboard::unregisterAll();
    veltro::AppStoryboards::registerAll();
    auto tabs = std::make_shared<veltro::TabViewController>();
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    loop->runUntilIdle();
    renderer.update();
    qttest::settle();

    EXPECT_EQ(tabs->selectedIndex(), veltro::TabViewController::INDEX_ACCOUNT);
    for (const char* key : {"Tab.Dashboard", "Tab.Billing", "Tab.Shop", "Tab.Usage", "Tab.Support"}) {
        EXPECT_TRUE(showsButton(root, QString::fromStdString(veltro::getLocalizedString(key)))) << key;
    }
    auto selected = std::dynamic_pointer_cast<NavigationController>(tabs->selectedViewController());
    // The cast gives null when the tab holds no navigation stack, and the && then stops before
    // topViewController is called on it.
    EXPECT_TRUE(selected && std::dynamic_pointer_cast<veltro::DashboardViewController>(selected->topViewController()))
        << "the Dashboard's own page";
    EXPECT_GT(qttest::saveGrab(root, "tab-bar-dashboard"), 0u);

    auto stack = std::dynamic_pointer_cast<NavigationController>(tabs->selectedViewController());
    ASSERT_TRUE(stack);
    auto landing = std::dynamic_pointer_cast<veltro::AppBaseViewController>(stack->topViewController());
    ASSERT_TRUE(landing);
    // Opened by a direct call on the landing screen, not by a tap, so this covers how the menu is
    // drawn and not the control that opens it.
    landing->ShowOverflowMenu();
    loop->advance(1.0);
    renderer.update();
    qttest::settle();
    for (const char* key : {"Overflow.Settings", "Overflow.Menu.refresh", "Overflow.Login", "Cancel"}) {
        const auto text = QString::fromStdString(veltro::getLocalizedString(key));
        // An entry may be drawn as a button or as a label; either one counts.
        EXPECT_TRUE(showsButton(root, text) || qttest::showsLabel(root, text)) << key;
    }
    EXPECT_GT(qttest::saveGrab(root, "tab-bar-overflow-menu"), 0u);
    // The alert button is found by its localized title, so the same lookup that drew "Cancel" has
    // to supply the text here.
    ASSERT_TRUE(UIDriver::tapAlertButton(window, veltro::getLocalizedString("Cancel")));
    loop->advance(1.0);
    renderer.update();
    qttest::settle();
    EXPECT_FALSE(showsButton(root, QString::fromStdString(veltro::getLocalizedString("Overflow.Settings"))));
    Storyboard::unregisterAll();
}

} // namespace tab_bar_render_tests
