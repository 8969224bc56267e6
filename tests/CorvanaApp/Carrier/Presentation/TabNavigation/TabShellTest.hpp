#pragma once

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// A landing screen that counts the tab bar's notices.
class CountingLandingScreen : public TabLandingViewController {
public:
    void tabSelected() override { ++tabSelections; }
    int tabSelections = 0;
};

// The application's own tab bar, built from the tab definitions and the
// registered storyboards, shown as the root's child. Tests may register their
// own scenes for a tab's storyboard before calling showShell().
class TabShellTest : public ScreenTest {
protected:
    void showShell() {
        shell = std::make_shared<TabViewController>();
        root->switchToViewController(shell);
        loop->runUntilIdle();
        tabs = shell;
    }
    // The tab's root screen is a new counting landing screen each time the tab is built.
    static void countLandingOf(const std::string& storyboard) {
        platform::Storyboard::registerScene(
            storyboard, storyboard, [] { return std::make_shared<CountingLandingScreen>(); }, true);
    }
    std::shared_ptr<platform::NavigationController> stackAt(int index) const {
        return std::dynamic_pointer_cast<platform::NavigationController>(shell->viewControllers().at(index));
    }
    template <typename Screen>
    std::shared_ptr<Screen> rootOf(int index) const {
        auto stack = stackAt(index);
        return stack ? std::dynamic_pointer_cast<Screen>(stack->viewControllers().front()) : nullptr;
    }
    std::shared_ptr<platform::ViewController> pushOn(int index) {
        auto screen = std::make_shared<platform::ViewController>();
        stackAt(index)->pushViewController(screen, false);
        loop->runUntilIdle();
        return screen;
    }

    std::shared_ptr<TabViewController> shell;
};

} // namespace veltro::testing
