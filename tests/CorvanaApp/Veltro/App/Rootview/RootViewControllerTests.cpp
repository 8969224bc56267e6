/*
 * Follows the root view controller as it swaps its child between welcome screen, what's-new screen
 * and tab bar, and checks what the arrival of the tab bar sets off: the launch report and the
 * opening of a waiting link. Every test begins with the root already in a window and its first
 * welcome screen loaded. Transitions end when the loop's clock is advanced, so a test moves it by
 * the transition's duration before it reads the new current child.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/CorvanaApp/Veltro/App/Rootview/CountingRoot.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace veltro::testing {
namespace root_view_controller_tests {

using rizirara::testing::Answer;

// A window with the root screen, the delegate that reaches it, and welcome
// screens that are plain screens (their road is the welcome presenter's, tested on its own).
class RootViewControllerTest : public rizirara::testing::DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // Some tests compare the whole list of opened links, so that list has to start empty.
        platform::Application::resetShared();
        platform::Storyboard::unregisterAll();
        // The flag is static and falls when a tab bar is shown, so an earlier test would otherwise
        // leave it down for this one.
        RootViewController::setScheduledZOPTrack(true);
        platform::Storyboard::registerScene(
            "Welcome", "Welcome",
            [this] {
                auto welcome = std::make_shared<platform::ViewController>();
                // Every start of the welcome road asks for a new scene, so the length of this list
                // tells how many starts there have been.
                welcomes.push_back(welcome);
                return welcome;
            },
            true);
        window = std::make_shared<platform::Window>();
        root = std::make_shared<CountingRoot>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        delegate = std::make_shared<AppDelegate>();
        delegate->setWindow(window);
        AppDelegate::setShared(delegate);
        loop->runUntilIdle();
    }
    void TearDown() override {
        AppDelegate::setShared(nullptr);
        // The Welcome factory holds a bare pointer to this fixture, so it is dropped before the
        // fixture goes.
        platform::Storyboard::unregisterAll();
        DomainTest::TearDown();
    }

    // Stores an account owner's data in which only the government flag varies: true, false, or not
    // given at all.
    static void useAccount(std::optional<bool> government) {
        SessionRepository::sharedInstance()->setMagAccountData(AccountData(
            "100000001", std::nullopt, "I", "R", 1, AccountRoleType::account_owner, AccountRoleType::account_owner,
            std::nullopt, std::nullopt, government, std::nullopt));
    }
    // Shows the tab bar and lets its transition end.
    void showTabs() {
        root->loadTabsScreen();
        loop->advance(RootViewController::kTransitionDuration);
    }
    int launchReports() const {
        int count = 0;
        for (const auto& request : fake->requests()) {
            // Adds one for a request whose body contains the word launcher in its quotes, and
            // nothing for a request without a body.
            count += request.body && request.body->find("\"launcher\"") != std::string::npos;
        }
        return count;
    }
    void markWhatsNewSeen() {
        // The first question records the build's what's-new version as seen.
        platform::UserDefaults::standard()->removeObject(std::string(UserDefaultsConstants::whatNewVersion));
        root->loadWhatsNew();
        loop->advance(RootViewController::kTransitionDuration);
    }

    // Holds the welcome screens in the order they were made. It also keeps them alive after the
    // root lets go of them, so a newer screen cannot take the address of an older one and pass for
    // it in a comparison.
    std::vector<std::shared_ptr<platform::ViewController>> welcomes;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<CountingRoot> root;
    std::shared_ptr<AppDelegate> delegate;
};

TEST_F(RootViewControllerTest, StartsWithTheWelcomeScreenAloneAndFullSizeBeforeAnyRequest) {
    // SetUp did no more than put the root into the window, so this screen comes from the root's
    // own loading.
    ASSERT_EQ(welcomes.size(), 1u);
    EXPECT_EQ(root->current(), welcomes[0]);
    EXPECT_EQ(root->children(), std::vector<std::shared_ptr<platform::ViewController>>{welcomes[0]});
    EXPECT_TRUE(welcomes[0]->isVisible());
    EXPECT_EQ(welcomes[0]->view()->frame().width, root->view()->frame().width);
    EXPECT_EQ(welcomes[0]->view()->frame().height, root->view()->frame().height);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(RootViewControllerTest, ACrossDissolveOfAThirdOfASecondSwapsTheChild) {
    auto old = root->current();
    auto next = std::make_shared<platform::ViewController>();
    int completions = 0;
    root->animateTransition(next, [&completions] { ++completions; });
    // Starts the fade without moving the clock: both children are in place, and the new one is
    // still fully transparent.
    loop->runUntilIdle();
    EXPECT_EQ(root->current(), old) << "during the fade the old child is still the current one";
    EXPECT_EQ(root->children().size(), 2u);
    EXPECT_EQ(next->view()->alpha(), 0.0);
    // Stops 0.01 s short of the end and then goes the rest of the way, so a completion that comes
    // early, late or twice is noticed.
    loop->advance(RootViewController::kTransitionDuration - 0.01);
    EXPECT_EQ(completions, 0);
    loop->advance(0.01);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(root->current(), next);
    EXPECT_EQ(root->children(), std::vector<std::shared_ptr<platform::ViewController>>{next});
    EXPECT_EQ(next->view()->alpha(), 1.0);
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(old->isVisible());
    EXPECT_FALSE(old->view()->superview());
    EXPECT_EQ(root->view()->subviews(), std::vector<std::shared_ptr<platform::View>>{next->view()});
}

TEST_F(RootViewControllerTest, OverlappingTransitionsLeaveOnlyTheLastChild) {
    auto first = std::make_shared<platform::ViewController>();
    auto second = std::make_shared<platform::ViewController>();
    root->animateTransition(first);
    // The second fade begins while the first is still running. The long advance that follows
    // passes the end of both, and the end of the first must not bring its screen back as the
    // current one.
    loop->advance(0.1);
    root->animateTransition(second);
    loop->advance(1);
    EXPECT_EQ(root->current(), second);
    EXPECT_EQ(root->children(), std::vector<std::shared_ptr<platform::ViewController>>{second});
    EXPECT_EQ(root->view()->subviews(), std::vector<std::shared_ptr<platform::View>>{second->view()});
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());
}

// A new start from a sheet over the tab bar (the settings' line number saved):
// the sheet goes with the tab bar and the new welcome screen is in sight.
TEST_F(RootViewControllerTest, ANewStartFromASheetOverTheTabsTakesTheSheetAway) {
    showTabs();
    auto tabs = root->current();
    auto settings = platform::NavigationController::make(std::make_shared<platform::ViewController>());
    settings->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::fullScreen);
    // The sheet is presented by the tab bar, not by the root, so the root has to clear away what
    // its outgoing child presents.
    tabs->present(settings, false);
    loop->runUntilIdle();
    ASSERT_TRUE(settings->isVisible());
    ASSERT_FALSE(root->isVisible()) << "the sheet covers the root";

    root->loadInitialViewController();
    loop->advance(RootViewController::kTransitionDuration);
    ASSERT_EQ(welcomes.size(), 2u);
    EXPECT_EQ(root->current(), welcomes[1]);
    // A sheet left in place would still cover the root, and the welcome screen under it would not
    // count as visible.
    EXPECT_TRUE(welcomes[1]->isVisible()) << "the new road starts once its screen has appeared";
    EXPECT_FALSE(settings->isVisible());
    EXPECT_FALSE(tabs->presentedViewController());
    EXPECT_FALSE(settings->viewIfLoaded() && settings->viewIfLoaded()->window()) << "nothing is left over the window";
}

TEST_F(RootViewControllerTest, ANewStartWithoutALinkDropsTheWaitingOne) {
    root->loadInitialViewController("https://www.example.com/account");
    EXPECT_EQ(root->deepLink(), "https://www.example.com/account");
    root->loadInitialViewController();
    EXPECT_FALSE(root->deepLink());
    loop->advance(1);
    // One from SetUp, one from the start with the link and one from the start without. The last
    // two begin without the clock moving in between, so their transitions overlap and the later
    // one wins.
    ASSERT_EQ(welcomes.size(), 3u);
    EXPECT_EQ(root->current(), welcomes[2]) << "each start makes a new welcome screen";
}

TEST_F(RootViewControllerTest, WhatsNewComesOncePerVersionBeforeTheTabs) {
    auto whatsNew = std::make_shared<WhatsNewViewController>();
    platform::Storyboard::registerScene("WhatsNew", "WhatsNew", [&whatsNew] { return whatsNew; }, true);
    root->loadWhatsNew();
    loop->advance(RootViewController::kTransitionDuration);
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(root->current());
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->topViewController(), whatsNew);
    EXPECT_EQ(root->tabBars, 0) << "the tab bar waits for the user to go on";
    ASSERT_TRUE(whatsNew->completionBlock());
    // Does what the user's going on would do: the block loads the tab bar, which takes the count
    // from 0 to 1.
    whatsNew->completionBlock()();
    loop->advance(RootViewController::kTransitionDuration);
    EXPECT_TRUE(std::dynamic_pointer_cast<TabViewController>(root->current()));
    EXPECT_EQ(delegate->getTabController(), root->current());

    // This time the version is already recorded as seen, so the call goes straight to the tab bar
    // and the count rises from 1 to 2.
    root->loadWhatsNew();
    loop->advance(RootViewController::kTransitionDuration);
    EXPECT_EQ(root->tabBars, 2) << "the same what's-new version is not shown again";
}

TEST_F(RootViewControllerTest, AWhatsNewStoryboardOfAnotherScreenLeavesTheCurrentOne) {
    platform::Storyboard::registerScene(
        "WhatsNew", "WhatsNew", [] { return std::make_shared<platform::ViewController>(); }, true);
    auto before = root->current();
    // The scene is a plain screen and not a WhatsNewViewController. The root then starts no
    // transition at all, not even to the tab bar.
    root->loadWhatsNew();
    loop->advance(1);
    EXPECT_EQ(root->current(), before);
    EXPECT_EQ(root->tabBars, 0);
}

TEST_F(RootViewControllerTest, TheLaunchReportGoesOncePerRunAndOnlyForANonGovernmentAccount) {
    // When hasAccount is false the government flag is not used. The number of reports is what the
    // first tab bar of the run sends.
    struct Case {
        const char* name;
        std::optional<bool> firstGovernment;
        bool hasAccount;
        int reports;
    };
    const Case cases[] = {
        {"not a government account", false, true, 1},
        {"a government account", true, true, 0},
        {"an account without the flag", std::nullopt, true, 0},
        {"no account data", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Begins a new run for each case: the flag is raised again, and the requests of the case
        // before are forgotten so that counting starts at zero.
        RootViewController::setScheduledZOPTrack(true);
        fake->clearRequests();
        if (c.hasAccount) {
            useAccount(c.firstGovernment);
        } else {
            // The case before ended with an eligible account stored, which would earn a report
            // here if it were not removed.
            SessionRepository::sharedInstance()->invalidateSession("MAG");
        }
        showTabs();
        loop->runUntilIdle();
        EXPECT_EQ(launchReports(), c.reports);
        // The flag falls even when nothing was sent, so the first tab bar uses up the run's one
        // chance whatever the account is.
        EXPECT_FALSE(RootViewController::scheduledZOPTrack());
        // A later tab bar of this run, even for an eligible account, sends nothing.
        useAccount(false);
        showTabs();
        loop->runUntilIdle();
        // For the first case this is still 1 and not 2; for the others it stays 0 although the
        // account is now eligible.
        EXPECT_EQ(launchReports(), c.reports);
    }
}

// The link waiting when the tab bar shows, and what happens to it.
TEST_F(RootViewControllerTest, AWaitingLinkLeavesTheApplicationOnlyWhenItIsAWebLink) {
    auto app = platform::Application::shared();
    app->addOwnScheme("myveltro");
    int ownLinks = 0;
    app->setOwnURLHandler([&ownLinks](const std::string&) { ++ownLinks; });
    struct Case {
        const char* name;
        std::string link;
        std::vector<std::string> openedOutside;
    };
    const Case cases[] = {
        {"a web link without an action", "https://www.example.com/deals", {"https://www.example.com/deals"}},
        {"a plain web link", "http://www.example.com/news", {"http://www.example.com/news"}},
        // It would come straight back and start the welcome road again, for ever.
        {"a link of the application's own scheme without an action", "myveltro://nothing", {}},
        {"a link the device cannot open", "no link at all", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The application's list grows from case to case, so only what comes after this position
        // belongs to the present one. In the second case it is 1, which skips the first case's
        // link.
        const auto before = app->openedURLs().size();
        root->loadInitialViewController(c.link);
        loop->advance(1);
        EXPECT_EQ(root->deepLink(), c.link) << "the link waits for the tab bar";
        showTabs();
        loop->runUntilIdle();
        std::vector<std::string> opened(app->openedURLs().begin() + static_cast<long>(before), app->openedURLs().end());
        EXPECT_EQ(opened, c.openedOutside);
        // The link is dropped whether or not it could be opened, so it does not wait for the next
        // tab bar.
        EXPECT_FALSE(root->deepLink());
    }
    EXPECT_EQ(ownLinks, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<TabViewController>(root->current())) << "no new welcome road";
}

TEST_F(RootViewControllerTest, ALinkOfARedirectingHostIsReplacedByItsTarget) {
    fake->script("https://link.veltro.example/abc",
                 Answer::respond(301, "", {{"Location", "https://www.example.com/target"}}));
    root->loadInitialViewController("https://link.veltro.example/abc");
    loop->advance(1);
    showTabs();
    // The redirect is answered after the tab bar has shown; the waiting link is cleared once that
    // is dealt with, which makes it the sign to wait for.
    loop->runUntil([&] { return !root->deepLink(); }, 5);
    loop->runUntilIdle();
    // Comparing the whole list also shows that the short link itself was not opened.
    EXPECT_EQ(platform::Application::shared()->openedURLs(),
              std::vector<std::string>{"https://www.example.com/target"});
}

// A root gone while its link's redirect is still being looked up (which may
// take 45 s) is not kept for it, and the late answer opens nothing.
TEST_F(RootViewControllerTest, ARootGoneBeforeItsRedirectAnswersIsNotKeptForIt) {
    // The held answer stays back until releaseAll, which leaves the look-up open while the root is
    // taken away.
    fake->script("https://link.veltro.example/abc",
                 Answer::hold(Answer::respond(301, "", {{"Location", "https://www.example.com/target"}})));
    root->loadInitialViewController("https://link.veltro.example/abc");
    loop->advance(1);
    showTabs();
    loop->runUntilIdle();
    ASSERT_FALSE(fake->heldTasks().empty()) << "the redirect is being looked up";
    std::weak_ptr<CountingRoot> gone = root;
    // The window and the fixture each hold a strong pointer to the root. Both are let go, and the
    // loop is run so that queued work lets go too; anything left would be the look-up's.
    window->setRootViewController(std::make_shared<platform::ViewController>());
    root.reset();
    loop->runUntilIdle();
    EXPECT_TRUE(gone.expired()) << "the look-up keeps the root";
    // The redirect now answers with a target that could be opened, but the root that asked for it
    // no longer exists.
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
}

} // namespace root_view_controller_tests
} // namespace veltro::testing
