/*
 * Drives the overflow menu of screens inside a running tab shell and checks its entries,
 * accessible name, page reporting, sign-out and configuration refresh. A test opens the menu with
 * openMenu(), which returns the entry titles, and then picks one by title with choose(). Both run
 * the event loop until idle, so what they trigger has settled before the next check. The tests
 * share the signed-in session, the configuration and the recorded analytics events with the code
 * under test, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/TabNavigation/OverflowMenu.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/TabNavigation/TabShellTest.hpp"

namespace veltro::testing {
namespace overflow_menu_tests {

using platform::UIDriver;

// Counts scene loads instead of running the dashboard's own presentScene(). The refresh test reads
// the count to tell a reload (1) from a failed download that changed nothing (0).
class CountingDashboardPresenter : public DashboardPresenter {
public:
    void presentScene() override { ++scenes; }
    int scenes = 0;
};
class MenuScreen : public TabLandingViewController {};

// The Dashboard tab's root has the dashboard's presenter with a profile row;
// the Shop tab's root has a plain presenter.
class OverflowMenuTest : public TabShellTest {
protected:
    // The scenes are registered before showShell() so that the shell's tab roots are the
    // MenuScreen objects built here; the rootOf<MenuScreen>() lookup after it depends on that.
    void SetUp() override {
        TabShellTest::SetUp();
        platform::Storyboard::registerScene(
            "Dashboard", "Dashboard",
            [] {
                auto screen = std::make_shared<MenuScreen>();
                auto presenter = std::make_shared<CountingDashboardPresenter>();
                // This title comes back as the first entry of the signed-in dashboard menu.
                presenter->setProfileActionListItem(veltroui::ListRowItem::make({.title = "My profile"}));
                screen->setPresenterObject(presenter);
                return screen;
            },
            true);
        platform::Storyboard::registerScene(
            "ShopLanding", "ShopLanding",
            [] {
                auto screen = std::make_shared<MenuScreen>();
                screen->setPresenterObject(std::make_shared<CountingPresenter>());
                return screen;
            },
            true);
        platform::Storyboard::registerScene(
            "Settings", "Settings", [] { return std::make_shared<platform::ViewController>(); }, true);
        showShell();
        dashboard = rootOf<MenuScreen>(TabViewController::INDEX_ACCOUNT);
        // A fatal failure in SetUp() keeps the test body from running, so the tests use dashboard
        // without checking it again.
        ASSERT_TRUE(dashboard);
        // The same object the screen holds, not a copy, so scenes presented through the screen
        // show up in this counter.
        presenter = std::dynamic_pointer_cast<CountingDashboardPresenter>(dashboard->presenterObject());
    }

    // The two entry points differ in what they list for the same screen: withLogin = false leaves
    // out the profile and sign-out entries even while a user is signed in.
    std::vector<std::string> openMenu(const std::shared_ptr<AppBaseViewController>& screen, bool withLogin = true) {
        withLogin ? screen->ShowOverflowMenu() : screen->showNonLoginOverflowMenu();
        loop->runUntilIdle();
        return alertTitles(shownAlert());
    }
    // Acts on whatever alert is shown at that moment, so calling it twice can answer a menu and
    // then the confirmation it raised. A failed ASSERT_TRUE leaves only this helper; the calling
    // test goes on.
    void choose(const std::string& title) {
        ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), title));
        loop->runUntilIdle();
    }
    // Used both to script the answers and to count the requests, so the two refer to the same
    // URLs.
    std::string configURLPrefix() const { return content("/content/app/i18n/veltro/ios/config/"); }
    int menuPageViews() const {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise. Only the end of the name is tested,
        // so whatever precedes "Navigation Menu" does not matter.
        for (const auto& event : analytics->events) count += event.kind == "page" && event.name.ends_with("Navigation Menu");
        return count;
    }

    std::shared_ptr<MenuScreen> dashboard;
    std::shared_ptr<CountingDashboardPresenter> presenter;
};

TEST_F(OverflowMenuTest, TheEntriesDependOnSignInTheScreenAndItsPlaceInTheStack) {
    signIn();
    EXPECT_EQ(openMenu(dashboard), (std::vector<std::string>{"My profile", "Overflow.Settings", "Overflow.Menu.refresh",
                                                             "Overflow.Logout", "Cancel"}));
    // Closes the sheet so that the next openMenu() reads its own alert and not this one.
    choose("Cancel");
    EXPECT_EQ(openMenu(dashboard, false),
              (std::vector<std::string>{"Overflow.Settings", "Overflow.Menu.refresh", "Cancel"}));
    choose("Cancel");

    // A pushed screen offers no refresh.
    auto pushed = std::make_shared<MenuScreen>();
    push(pushed);
    EXPECT_EQ(openMenu(pushed), (std::vector<std::string>{"Overflow.Settings", "Overflow.Logout", "Cancel"}));
    choose("Cancel");

    // Nobody signed in: sign in instead of sign out, and it opens the sign-in screen.
    SessionRepository::sharedInstance()->invalidateSession("LOGIN");
    // The same screen object now gives a different list: the entries follow the session at the
    // time of opening, not at the time the screen was pushed.
    EXPECT_EQ(openMenu(pushed), (std::vector<std::string>{"Overflow.Settings", "Overflow.Login", "Cancel"}));
    choose("Overflow.Login");
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginVC>(topMost())) << topMost()->className();
}

// The menu shows no title; it is named, for a screen reader, by the bar
// button that opened it: the profile's on a landing page, the menu's on a
// pushed screen.
TEST_F(OverflowMenuTest, TheMenuIsNamedByTheButtonThatOpenedIt) {
    signIn();
    // Finds the label by the button's identifier and returns an empty string if neither button is
    // present.
    const auto openedBy = [](const std::shared_ptr<AppBaseViewController>& screen) {
        std::string label;
        for (const auto& item : screen->navigationItem().rightBarButtonItems()) {
            const auto& id = item->accessibilityIdentifier();
            if (id == "navBar.profile" || id == "navBar.menu") label = item->accessibilityLabel();
        }
        return label;
    };
    auto pushed = std::make_shared<MenuScreen>();
    std::vector<std::string> names;
    std::vector<std::string> buttons;
    for (const auto& screen : std::vector<std::shared_ptr<AppBaseViewController>>{dashboard, pushed}) {
        // Pushed only when its turn comes, so the dashboard's menu is opened while the dashboard
        // is still the tab's landing page.
        if (screen == pushed) push(pushed);
        openMenu(screen);
        ASSERT_TRUE(shownAlert());
        EXPECT_FALSE(shownAlert()->alertTitle()) << "the sheet shows no title";
        names.push_back(shownAlert()->title());
        buttons.push_back(openedBy(screen));
        choose("Cancel");
    }
    EXPECT_EQ(names, buttons);
    EXPECT_NE(names.front(), names.back()) << "two buttons, two names";
    // Rules out a match of empty texts, which the comparison of names and buttons alone would
    // accept.
    EXPECT_FALSE(names.front().empty());
}

TEST_F(OverflowMenuTest, OnlyTheDashboardReportsTheMenu) {
    openMenu(dashboard);
    choose("Cancel");
    EXPECT_EQ(menuPageViews(), 1);
    // The count stays at 1 from here on, which shows that neither the shop's menu nor choosing an
    // entry in it adds a page view.
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_SHOP));
    openMenu(rootOf<MenuScreen>(TabViewController::INDEX_SHOP));
    choose("Overflow.Settings");
    EXPECT_EQ(menuPageViews(), 1);
}

TEST_F(OverflowMenuTest, SignOutAsksFirstAndThenSignsOutAndShowsTheFirstTab) {
    signIn();
    // Starts away from the first tab, so the final check on the selected index proves that signing
    // out moved the selection.
    shell->setShopTabIndex();
    auto shop = rootOf<MenuScreen>(TabViewController::INDEX_SHOP);
    // Taken beforehand because the shell may already have been reset; only the increase is
    // checked.
    const int resets = shell->resets();
    openMenu(shop);
    choose("Overflow.Logout");
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->message(), "SignOut.AlertMsg");
    EXPECT_EQ(alertTitles(confirmation), (std::vector<std::string>{"Cancel", "Overflow.Logout"}));
    choose("Cancel");
    EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());

    openMenu(shop);
    choose("Overflow.Logout");
    // The confirmation's button has the same title as the menu entry: the first tap raises the
    // question, this one answers it.
    choose("Overflow.Logout");
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    EXPECT_GT(shell->resets(), resets);
    EXPECT_EQ(shell->selectedIndex(), TabViewController::INDEX_ACCOUNT);
}

TEST_F(OverflowMenuTest, RefreshKeepsTheConfigurationInUseUntilANewOneHasArrived) {
    auto inUse = ConfigManager::configurationDict();
    inUse["shop_url"] = "https://shop.example/old";
    inUse["chatEnabled"] = "true";
    ConfigManager::setConfigurationDict(inUse);

    // While the download runs, and after it failed, the configuration in use stays.
    fake->scriptPrefix(configURLPrefix(), rizirara::testing::Answer::hold(rizirara::testing::Answer::respond(500, "{}")));
    openMenu(dashboard);
    choose("Overflow.Menu.refresh");
    // The loop is idle but the scripted answer is still held, so this looks at the state in the
    // middle of the download. releaseAll() then lets the 500 through.
    EXPECT_EQ(ConfigManager::configurationDict(), inUse) << "while the download runs";
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(configURLPrefix()), 1);
    EXPECT_EQ(ConfigManager::configurationDict(), inUse) << "after a failed download";
    EXPECT_EQ(presenter->scenes, 0) << "nothing new to show";

    // A new configuration takes its place and the screen loads again.
    auto fresh = inUse;
    // Only this key differs from the configuration in use, so reading it back shows which of the
    // two is active.
    fresh["shop_url"] = "https://shop.example/new";
    fake->scriptPrefix(configURLPrefix(), rizirara::testing::Answer::respond(200, fresh.dump()));
    openMenu(dashboard);
    choose("Overflow.Menu.refresh");
    loop->runUntilIdle();
    EXPECT_EQ(ConfigManager().getStringValueForKey("shop_url"), "https://shop.example/new");
    EXPECT_EQ(presenter->scenes, 1);
}

} // namespace overflow_menu_tests
} // namespace veltro::testing
