/*
 * Drives the tab shell with simulated taps and direct calls, and checks which tab is shown, which
 * tab is recorded, and what becomes of each tab's navigation stack. Two indexes are followed:
 * selectedIndex() is the tab on screen and lastIndex() the recorded one, where -1 means that
 * nothing is recorded yet. The tests compare the two because a tap is refused when it lands on the
 * tab that is both shown and recorded. Scenes that replace a tab's root have to be registered
 * before the shell is shown, and the run loop is drained after a tap or rebuild before the stacks
 * are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/PlaceholderScreen.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/TabNavigation/TabShellTest.hpp"

namespace veltro::testing {
namespace tab_view_controller_tests {

using platform::UIDriver;

using TabViewControllerTest = TabShellTest;

// Keeps the tab order, so comparing the result with a literal list checks the number of tabs,
// their titles and their positions at once.
std::vector<std::string> tabTitles(const TabViewController& tabs) {
    std::vector<std::string> titles;
    for (const auto& tab : tabs.viewControllers()) titles.push_back(tab->tabBarItem().title);
    return titles;
}

TEST_F(TabViewControllerTest, LaunchShowsFiveTabsWithTheDashboardSelectedAndItsTitleOnItsRoot) {
    showShell();
    EXPECT_EQ(tabTitles(*shell), (std::vector<std::string>{"Tab.Dashboard", "Tab.Billing", "Tab.Shop", "Tab.Usage",
                                                           "Tab.Support"}));
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_ACCOUNT);
    // The tab selected at launch is not recorded, so the first tap on the Dashboard tab still
    // counts as a new choice instead of being refused.
    EXPECT_EQ(shell->lastIndex(), -1);
    EXPECT_EQ(shell->viewControllers()[2]->tabBarItem().image->name, "Shop-Active");
    for (int i = 0; i < 5; ++i) {
        auto stack = stackAt(i);
        // Stops the test when a tab has no navigation stack, because the next line dereferences
        // it.
        ASSERT_TRUE(stack) << i;
        EXPECT_TRUE(std::dynamic_pointer_cast<TabLandingViewController>(stack->viewControllers().front())) << i;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<DashboardViewController>(stackAt(TabViewController::INDEX_ACCOUNT)->topViewController()))
        << "the Account tab starts on the Dashboard";
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_USAGE));
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<UsageLandingViewController>(stackAt(TabViewController::INDEX_USAGE)->topViewController()))
        << "the Usage tab shows its own first screen";
    // The exact match keeps a longer text that merely contains the title from counting as a
    // Dashboard tab still on screen.
    EXPECT_FALSE(UIDriver::findText(window, "Tab.Dashboard", platform::TextMatch::exact)) << "one tab shown at a time";
}

TEST_F(TabViewControllerTest, EveryShippedTabRootOffersTheMenuFromTheFirstLaunch) {
    showShell();
    for (int i = 0; i < 5; ++i) {
        // The first round taps the tab already shown, which succeeds because nothing has been
        // recorded since launch.
        ASSERT_TRUE(UIDriver::tapTab(shell, i)) << i;
        loop->runUntilIdle();
        auto landing = rootOf<TabLandingViewController>(i);
        ASSERT_TRUE(landing) << i;
        const auto& items = landing->navigationItem().rightBarButtonItems();
        // Guards the call to front() below, which is undefined on an empty list.
        ASSERT_FALSE(items.empty()) << "tab " << i << " has no menu icon";
        EXPECT_EQ(items.front()->accessibilityIdentifier(), "navBar.profile") << i;
    }
}

TEST_F(TabViewControllerTest, OnlyATapOnTheTabAlreadyShownIsRefused) {
    // Registered before showShell(), so that the shell builds these two tabs on screens that count
    // how often they are told of a selection.
    countLandingOf("Dashboard");
    countLandingOf("ShopLanding");
    showShell();
    auto dashboard = rootOf<CountingLandingScreen>(TabViewController::INDEX_ACCOUNT);
    auto shop = rootOf<CountingLandingScreen>(TabViewController::INDEX_SHOP);
    ASSERT_TRUE(dashboard && shop);

    // Nothing recorded yet: the first tap on the shown Dashboard tab pops it to its root.
    pushOn(TabViewController::INDEX_ACCOUNT);
    // The tap is accepted although the tab is already shown: lastIndex() is still -1. It drops the
    // pushed screen, tells the root once and records the tab, which is what makes the next tap on
    // it a refused one.
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_ACCOUNT));
    loop->runUntilIdle();
    EXPECT_EQ(stackAt(TabViewController::INDEX_ACCOUNT)->viewControllers().size(), 1u);
    EXPECT_EQ(dashboard->tabSelections, 1);
    EXPECT_EQ(shell->lastIndex(), TabViewController::INDEX_ACCOUNT);

    // Now it is recorded: a second tap is refused and leaves the pushed screen.
    auto pushed = pushOn(TabViewController::INDEX_ACCOUNT);
    EXPECT_FALSE(UIDriver::tapTab(shell, TabViewController::INDEX_ACCOUNT));
    EXPECT_EQ(stackAt(TabViewController::INDEX_ACCOUNT)->topViewController(), pushed);
    // The count stays at 1, so a refused tap neither pops the stack nor reaches the landing
    // screen.
    EXPECT_EQ(dashboard->tabSelections, 1);

    // Another tab: selected, recorded, told; the tab left keeps its stack.
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP));
    loop->runUntilIdle();
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_SHOP);
    EXPECT_EQ(shell->lastIndex(), TabViewController::INDEX_SHOP);
    EXPECT_EQ(shop->tabSelections, 1);
    EXPECT_EQ(stackAt(TabViewController::INDEX_ACCOUNT)->topViewController(), pushed);
}

// A selection made in code has to update the record as well. Here Shop is tapped and recorded,
// then code selects Billing; if the record still said Shop, the tap back to Shop would be taken
// for a repeat and refused.
TEST_F(TabViewControllerTest, ATabChosenInCodeIsRememberedSoTheTabLeftCanBeTappedAgain) {
    showShell();
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP));
    // Another part selects through the bar's own index (as a link to the Billing tab does).
    shell->setSelectedIndex(TabViewController::INDEX_BILLING);
    loop->runUntilIdle();
    EXPECT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP)) << "back to the tab shown before";
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_SHOP);

    shell->setSelectedIndex(TabViewController::INDEX_USAGE);
    // Refused at once, without draining the loop, so the record is already up to date when
    // setSelectedIndex() returns.
    EXPECT_FALSE(UIDriver::tapTab(shell, TabViewController::INDEX_USAGE)) << "the tab shown";
    EXPECT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP));

    // The class's own operations record the tab too.
    shell->setSupportTabIndex();
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_SUPPORT);
    EXPECT_EQ(shell->lastIndex(), TabViewController::INDEX_SUPPORT);
    EXPECT_FALSE(UIDriver::tapTab(shell, TabViewController::INDEX_SUPPORT));
    EXPECT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP));
}

// Only a tap informs the landing screen: setSupportTabIndex() changes the selected tab but leaves
// tabSelections at 0, while a tap on Shop in the test above raises its count to 1.
TEST_F(TabViewControllerTest, SelectingByPositionDoesNotTellTheLandingScreen) {
    countLandingOf("SupportLanding");
    showShell();
    shell->setSupportTabIndex();
    EXPECT_EQ(rootOf<CountingLandingScreen>(TabViewController::INDEX_SUPPORT)->tabSelections, 0);
}

TEST_F(TabViewControllerTest, SelectAndFindTabResetsTheTabLeftAndKeepsTheStackOfTheTabEntered) {
    // A shell that was never shown has no tabs to search, so the lookup has to return null instead
    // of indexing into an empty list.
    auto unbuilt = std::make_shared<TabViewController>();
    EXPECT_FALSE(unbuilt->selectAndFindTab(CoreTabs::Account)) << "no tabs yet";

    showShell();
    // Both tabs get a pushed screen so that the two rules can be told apart. Going from Billing to
    // Account cuts Billing back to its root, one screen, while Account still has onDashboard on
    // top.
    auto onDashboard = pushOn(TabViewController::INDEX_ACCOUNT);
    shell->setBillingTabIndex();
    pushOn(TabViewController::INDEX_BILLING);

    auto found = shell->selectAndFindTab(CoreTabs::Account);
    loop->runUntilIdle();
    ASSERT_TRUE(found);
    EXPECT_EQ(found, stackAt(TabViewController::INDEX_ACCOUNT));
    EXPECT_EQ(found->topViewController(), onDashboard);
    EXPECT_EQ(stackAt(TabViewController::INDEX_BILLING)->viewControllers().size(), 1u);
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_ACCOUNT);
    EXPECT_EQ(shell->lastIndex(), TabViewController::INDEX_ACCOUNT);

    // The identity, not the order of the cases, decides the position.
    EXPECT_EQ(shell->selectAndFindTab(CoreTabs::Shop), stackAt(TabViewController::INDEX_SHOP));
    EXPECT_EQ(shell->selectAndFindTab(CoreTabs::Usage), stackAt(TabViewController::INDEX_USAGE));
    // Each lookup also selects, so after Shop and then Usage the last one asked for is the tab
    // shown.
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_USAGE);
}

TEST_F(TabViewControllerTest, ThePresetDefaultTabIsSelectedByTheFirstLoadAndEveryRebuild) {
    // The shell is made by hand instead of through showShell(), because the preset index must be
    // set before the first load uses it.
    shell = std::make_shared<TabViewController>();
    shell->setDefaultTabIndex(TabViewController::INDEX_USAGE);
    root->switchToViewController(shell);
    loop->runUntilIdle();
    tabs = shell;
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_USAGE);
    // The first load selects the preset tab without recording it, as at a normal launch. The
    // rebuild further down differs: it leaves Billing both selected and recorded.
    EXPECT_EQ(shell->lastIndex(), -1);
    EXPECT_EQ(shell->defaultTabIndex(), TabViewController::INDEX_ACCOUNT) << "used once by the first load";

    // A link presets the Billing tab: the rebuild selects it, each tab on a new root.
    auto oldBillingRoot = stackAt(TabViewController::INDEX_BILLING)->viewControllers().front();
    pushOn(TabViewController::INDEX_BILLING);
    shell->setDefaultTabIndex(TabViewController::INDEX_BILLING);
    shell->resetAllControllers();
    loop->runUntilIdle();
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_BILLING);
    EXPECT_EQ(shell->lastIndex(), TabViewController::INDEX_BILLING);
    EXPECT_EQ(stackAt(TabViewController::INDEX_BILLING)->viewControllers().size(), 1u);
    EXPECT_NE(stackAt(TabViewController::INDEX_BILLING)->viewControllers().front(), oldBillingRoot);

    // Sign-out selects the Dashboard tab.
    shell->setAccountTabIndex();
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_ACCOUNT);
}

// A scene that yields no screen must not shift the other tabs. The list still has five entries,
// the Shop position holds a plain controller without a navigation stack, title or image, and Usage
// is still found at its own index.
TEST_F(TabViewControllerTest, ATabWhoseStoryboardGivesNoScreenStaysEmptyAndTheOthersAreBuilt) {
    platform::Storyboard::registerScene(
        "ShopLanding", "ShopLanding", [] { return std::shared_ptr<platform::ViewController>(); }, true);
    showShell();
    ASSERT_EQ(shell->viewControllers().size(), 5u);
    auto shop = shell->viewControllers()[TabViewController::INDEX_SHOP];
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::NavigationController>(shop));
    EXPECT_EQ(shop->tabBarItem().title, "");
    EXPECT_FALSE(shop->tabBarItem().image);
    EXPECT_TRUE(rootOf<TabLandingViewController>(TabViewController::INDEX_USAGE));
}

} // namespace tab_view_controller_tests
} // namespace veltro::testing
