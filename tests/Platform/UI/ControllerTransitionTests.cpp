/*
 * Drives screens through navigation stacks, tabs, modal presentations and alerts in a window, and
 * checks which life-cycle events they hear and in what order. Test screens write their events to
 * one journal owned by the fixture, and a test empties it before the step it wants to look at, so
 * the next read holds that step's events alone. Events arrive during the call itself, while
 * completions and alert actions wait for the run loop, which the tests run by hand. UIDriver
 * stands for the user's touches and tells by its result whether a touch was taken.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

using namespace platform;

namespace controller_transition_tests {

// Records every life-cycle event of every screen in one shared journal.
class JournalScreen : public ViewController {
public:
    JournalScreen(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {
        // Uses the member, since the parameter has already been moved from.
        setTitle(name_);
    }
    void viewDidLoad() override { journal_.push_back(name_ + ".load"); }
    void viewWillAppear(bool) override { journal_.push_back(name_ + ".willAppear"); }
    void viewDidAppear(bool) override { journal_.push_back(name_ + ".didAppear"); }
    void viewWillDisappear(bool) override { journal_.push_back(name_ + ".willDisappear"); }
    void viewDidDisappear(bool) override { journal_.push_back(name_ + ".didDisappear"); }

private:
    std::string name_;
    // A reference to the fixture's vector, not a copy, so events of different screens fall into
    // one sequence whose order can be compared.
    std::vector<std::string>& journal_;
};

// Gives each test a fresh run loop, an empty window that is not yet shown, and its own journal. A
// test that expects appearance events must first set a root and show the window.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        window = std::make_shared<Window>();
    }
    std::shared_ptr<JournalScreen> screen(const std::string& name) {
        return std::make_shared<JournalScreen>(name, journal);
    }
    // Returns the events so far and leaves the journal empty in the same step. The vector object
    // stays the same, so the references held by screens remain good.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<Window> window;
    std::vector<std::string> journal;
};

using Events = std::vector<std::string>;

TEST_F(ControllerTest, PushAndPopSendAppearanceEventsInOrder) {
    auto a = screen("A");
    auto nav = NavigationController::make(a);
    window->setRootViewController(nav);
    EXPECT_EQ(take(), Events{"A.load"});  // loading the view sends no appearance
    window->makeKeyAndVisible();
    EXPECT_EQ(take(), (Events{"A.willAppear", "A.didAppear"}));

    auto b = screen("B");
    nav->pushViewController(b, true);
    // The new screen's view is loaded after the old one has been told it will go, and both "will"
    // events come before either "did" event.
    EXPECT_EQ(take(), (Events{"A.willDisappear", "B.load", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(b->navigationController(), nav);
    EXPECT_EQ(window->topViewController(), b);
    // The title comes from the screen underneath, which JournalScreen titles with its own name.
    EXPECT_EQ(nav->backButtonTitle(), "A");

    EXPECT_TRUE(UIDriver::goBack(nav));
    EXPECT_EQ(take(), (Events{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    // Leaving the stack also cuts the popped screen's tie to the navigation controller.
    EXPECT_EQ(b->navigationController(), nullptr);
    EXPECT_FALSE(UIDriver::goBack(nav)) << "the root has no back button";
}

TEST_F(ControllerTest, StackEditsKeepOnlyTheTopShown) {
    // No view is loaded by making the screens; D.load shows up further down, when D first reaches
    // the top.
    auto a = screen("A"), b = screen("B"), c = screen("C"), d = screen("D");
    auto nav = NavigationController::make(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->setViewControllers({a, b, c}, false);
    // Drops the events of the setup, so that the next check sees the removal alone.
    take();

    // Removing a screen from the middle leaves the top alone.
    nav->setViewControllers({a, c}, false);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(b->parent(), nullptr);

    // Replacing the top.
    nav->setViewControllers({a, d}, false);
    EXPECT_EQ(take(), (Events{"C.willDisappear", "D.load", "D.willAppear", "C.didDisappear", "D.didAppear"}));

    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    take();
    auto popped = nav->popToRootViewController(false);
    // The stack was A, D, B, C, so three screens leave. Only C and A were or become the top, and D
    // and B hear nothing.
    EXPECT_EQ(popped.size(), 3u);
    EXPECT_EQ(take(), (Events{"C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear"}));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // The root cannot be popped, and asking for it gives null.
    EXPECT_EQ(nav->popViewController(false), nullptr);
}

TEST_F(ControllerTest, CustomBackButtonIsTappedInsteadOfPopping) {
    auto a = screen("A"), b = screen("B");
    auto nav = NavigationController::make(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(b, false);
    int asked = 0;
    b->navigationItem().setLeftBarButtonItem(BarButtonItem::withTitle("Back", [&] { ++asked; }));
    // True here means that a button took the tap, not that a screen was popped: the custom button
    // has replaced the built-in one and merely counts.
    EXPECT_TRUE(UIDriver::goBack(nav));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(nav->topViewController(), b) << "the custom button decides whether to pop";

    b->navigationItem().setLeftBarButtonItems({});
    b->navigationItem().setHidesBackButton(true);
    // With no custom button and the built-in one hidden, there is nothing left to tap.
    EXPECT_FALSE(UIDriver::goBack(nav));
}

TEST_F(ControllerTest, ModalPresentCoversAndDismissUncovers) {
    auto a = screen("A");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    take();

    auto m = screen("M");
    int presented = 0;
    a->present(m, true, [&] { ++presented; });
    // Unlike a push, a presentation loads the new view before the old screen is told that it will
    // disappear. A change to that order breaks this check.
    EXPECT_EQ(take(), (Events{"M.load", "A.willDisappear", "M.willAppear", "A.didDisappear", "M.didAppear"}));
    EXPECT_EQ(presented, 0) << "completion waits for the next main-queue turn";
    loop->runUntilIdle();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(m->presentingViewController(), a);
    EXPECT_EQ(window->topViewController(), m);

    // The covered screen can no longer be touched.
    auto button = std::make_shared<Button>();
    a->view()->addSubview(button);
    EXPECT_FALSE(UIDriver::tap(button));

    // A second presentation from the same screen is refused.
    int second = 0;
    // N is turned away because A already presents M. The completion is dropped as well, not just
    // delayed, which running the loop afterwards proves.
    a->present(screen("N"), false, [&] { ++second; });
    loop->runUntilIdle();
    EXPECT_EQ(second, 0);
    take();

    int dismissed = 0;
    // The presented screen dismisses itself here; other tests below call dismiss on the presenter
    // instead.
    m->dismiss(true, [&] { ++dismissed; });
    EXPECT_EQ(take(), (Events{"M.willDisappear", "A.willAppear", "M.didDisappear", "A.didAppear"}));
    loop->runUntilIdle();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    // The same button that refused the tap under M takes it again once M has gone.
    EXPECT_TRUE(UIDriver::tap(button));
}

// A presentation that holds a new start (a payment's answer on the wallet's
// sheet) hands the hold to what its dismissal's completion shows next (the
// confirmation): until that completion has run, a link handed over meanwhile
// waits; one that held nothing leaves nothing held.
TEST_F(ControllerTest, ADismissedScreenThatHeldANewStartHoldsItUntilItsCompletionHasRun) {
    // Adds a switchable answer to whether the screen holds a new start, so one test body covers a
    // sheet that holds and one that does not.
    class Holding : public JournalScreen {
    public:
        using JournalScreen::JournalScreen;
        bool holds = true;
        bool holdsNewStart() const override { return holds; }
    };
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "a sheet that held" : "a sheet that held nothing");
        auto a = screen("A");
        window->setRootViewController(a);
        window->makeKeyAndVisible();
        auto sheet = std::make_shared<Holding>("M", journal);
        sheet->holds = held;
        a->present(sheet, true);
        loop->runUntilIdle();
        // The window reports the hold of the screen presented in it, with nothing set on the
        // window itself.
        ASSERT_EQ(window->holdsNewStart(), held);

        bool heldDuringTheCompletion = false;
        // Reads the window's answer from inside the completion, the last moment at which the hold
        // must still stand.
        sheet->dismiss(true, [&] { heldDuringTheCompletion = window->holdsNewStart(); });
        EXPECT_EQ(a->presentedViewController(), nullptr);
        // A no longer presents anything at this point, so the hold can't come from the sheet being
        // up. Were it dropped here, a link could get in before the completion shows its screen.
        EXPECT_EQ(window->holdsNewStart(), held) << "in the turn before the dismissal's completion";
        loop->runUntilIdle();
        EXPECT_EQ(heldDuringTheCompletion, held);
        EXPECT_FALSE(window->holdsNewStart()) << "once the completion has run, nothing holds";
        take();
    }
}

// The tabs are rebuilt while a screen of theirs has a full-screen
// presentation up: dismissing it uncovers the tabs, whose new screen appears,
// though the screen it was presented from has left them.
TEST_F(ControllerTest, DismissingOverAPresenterThatLeftItsContainerUncoversTheContainer) {
    auto tabs = std::make_shared<TabBarController>();
    auto old = screen("Old");
    tabs->setViewControllers({NavigationController::make(old)});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    auto m = screen("M");
    old->present(m, false);
    auto fresh = screen("Fresh");
    // The presenter's whole navigation controller leaves the tabs while M is up, so M's dismissal
    // can't rely on the old screen to find what to uncover.
    tabs->setViewControllers({NavigationController::make(fresh)});
    take();

    m->dismiss(false);
    // Fresh.load is absent because the view was loaded while still covered, and its event was
    // dropped with the setup. Its appearance waits until the cover goes. The old screen hears
    // nothing.
    EXPECT_EQ(take(), (Events{"M.willDisappear", "Fresh.willAppear", "M.didDisappear", "Fresh.didAppear"}));
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(window->topViewController(), fresh);
}

// A screen of the tabs presents a sheet while a full-screen page covers the
// tabs (the page came over them between the choice of the sheet and its
// opening), and the sheet an alert: once the page goes, both show and the
// alert takes its taps. They stayed in the window, never shown: the alert's
// buttons took no tap and the text mode numbered none of them.
TEST_F(ControllerTest, WhatWasPresentedUnderAFullScreenPageShowsOnceThePageGoes) {
    auto tabs = std::make_shared<TabBarController>();
    auto home = screen("Home");
    auto settings = screen("Settings");
    // This style leaves the presenter shown, which is why Home appears together with Settings
    // further down and does not disappear again.
    settings->setModalPresentationStyle(ViewController::ModalPresentationStyle::overFullScreen);
    tabs->setViewControllers({NavigationController::make(home)});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    auto page = screen("Page");
    tabs->present(page, false);
    // Home lies under the page but may still present, since it was the tabs, and not Home, that
    // presented the page.
    home->present(settings, false);
    std::vector<std::string> tapped;
    auto alert = AlertController::make("Notifications", std::nullopt);
    alert->addAction(AlertAction::make("OK", AlertAction::Style::standard, [&](AlertAction&) { tapped.push_back("OK"); }));
    settings->present(alert, false);
    EXPECT_FALSE(settings->isVisible()) << "under the page";
    take();

    page->dismiss(false);
    // The presenter appears fully before the sheet above it begins. The alert is not a
    // JournalScreen, so it leaves no events and is checked through isVisible instead.
    EXPECT_EQ(take(), (Events{"Page.willDisappear", "Home.willAppear", "Page.didDisappear", "Home.didAppear",
                              "Settings.willAppear", "Settings.didAppear"}));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(window->topViewController(), alert);
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    // The tap is accepted at once, but the action's handler runs from the loop.
    loop->runUntilIdle();
    EXPECT_EQ(tapped, std::vector<std::string>{"OK"});
}

TEST_F(ControllerTest, OverContextPresentationLeavesPresenterShown) {
    auto a = screen("A");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    take();
    auto sheet = screen("S");
    sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::overCurrentContext);
    a->present(sheet, false);
    EXPECT_EQ(take(), (Events{"S.load", "S.willAppear", "S.didAppear"}));
    EXPECT_TRUE(a->isVisible());
    // Called on the presenter, dismiss takes down what it presents; A itself stays, and has no
    // events because it was shown all along.
    a->dismiss(false);
    EXPECT_EQ(take(), (Events{"S.willDisappear", "S.didDisappear"}));
}

TEST_F(ControllerTest, DismissingTheBottomOfAChainDismissesEverythingAbove) {
    auto a = screen("A"), m = screen("M"), n = screen("N");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    a->present(m, false);
    m->present(n, false);
    take();
    // A presents M and M presents N, so one call at the bottom has to clear both links, not just
    // the nearest.
    a->dismiss(false);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(m->presentedViewController(), nullptr);
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(a->isVisible());
}

// A sheet whose screen has an alert (or a screen) of its own up is dismissed
// from below: what its screens presented goes with it, and nothing of it is
// left in the window over the presenter, which takes touches again.
TEST_F(ControllerTest, DismissingASheetTakesWhatItsScreensPresentedWithIt) {
    struct Case {
        const char* name;
        // A factory rather than a ready screen, so what is presented is made within its own round
        // and after that round's window is set up.
        std::function<std::shared_ptr<ViewController>()> make;
    };
    const Case cases[] = {
        {"an alert", [] {
             auto alert = AlertController::make(std::string("Refused"), std::nullopt);
             alert->addAction(AlertAction::make("OK"));
             return std::static_pointer_cast<ViewController>(alert);
         }},
        {"a screen", [this] { return std::static_pointer_cast<ViewController>(screen("Over")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = screen("A");
        window->setRootViewController(a);
        window->makeKeyAndVisible();
        auto button = std::make_shared<Button>();
        a->view()->addSubview(button);
        auto form = screen("Form");
        auto sheet = NavigationController::make(form);
        a->present(sheet, false);
        auto over = c.make();
        // The presenter is the form inside the sheet, not the sheet. Clearing only the link
        // between A and the sheet would leave this one standing.
        form->present(over, false);
        loop->runUntilIdle();
        ASSERT_EQ(window->topViewController().get(), over.get());

        a->dismiss(false);
        loop->runUntilIdle();
        EXPECT_FALSE(form->presentedViewController()) << "the sheet's screen still presents";
        EXPECT_FALSE(over->presentingViewController());
        EXPECT_FALSE(over->isVisible());
        // Looks at the window's layers directly, because a leftover view could hold back touches
        // even when all the links between controllers are cleared.
        for (const auto& shown : window->subviews()) {
            EXPECT_NE(shown.get(), over->view().get()) << "the presented view is left in the window";
            EXPECT_FALSE(shown->blocksInteractionBelow()) << "a layer holds the input back over the presenter";
        }
        EXPECT_EQ(window->topViewController().get(), a.get());
        EXPECT_TRUE(UIDriver::tap(button)) << "the presenter takes no touch";
    }
}

// Refuses one tab by its title and logs both what it was asked and what was selected, so a test
// can tell a refused tap from one that never reached it.
class VetoingDelegate : public TabBarControllerDelegate {
public:
    bool shouldSelect(TabBarController&, ViewController& controller) override {
        // Logged before the answer is given, so refused tabs are in the list too.
        asked.push_back(controller.title());
        return controller.title() != vetoed;
    }
    void didSelect(TabBarController&, ViewController& controller) override { selected.push_back(controller.title()); }
    std::string vetoed;
    std::vector<std::string> asked;
    std::vector<std::string> selected;
};
TEST_F(ControllerTest, TabSelectionHonoursTheVetoAndReselectPopsToRoot) {
    auto first = NavigationController::make(screen("Home"));
    first->setTitle("Home");
    auto second = screen("Bill");
    auto third = screen("Shop");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({first, second, third});
    auto delegate = std::make_shared<VetoingDelegate>();
    delegate->vetoed = "Shop";
    tabs->setDelegate(delegate);
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    take();

    // The delegate is asked about Shop and refuses, so the tap reports false, the index stays at 0
    // and no screen hears anything.
    EXPECT_FALSE(UIDriver::tapTab(tabs, 2));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_TRUE(take().empty());

    EXPECT_TRUE(UIDriver::tapTab(tabs, 1));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // Home sits inside a navigation controller, which passes the tab change on to its top screen.
    EXPECT_EQ(take(), (Events{"Home.willDisappear", "Bill.load", "Bill.willAppear", "Home.didDisappear", "Bill.didAppear"}));
    EXPECT_EQ(delegate->selected, (std::vector<std::string>{"Bill"}));

    // Programmatic selection does not ask the delegate.
    tabs->setSelectedIndex(2);
    // The veto covers taps alone: Shop, refused above, is selected from code.
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(delegate->asked, (std::vector<std::string>{"Shop", "Bill"}));

    tabs->setSelectedIndex(0);
    auto pushed = screen("Detail");
    pushed->setHidesBottomBarWhenPushed(true);
    first->pushViewController(pushed, false);
    // The flag belongs to the pushed screen, yet it is the tab bar around the stack that hides.
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_FALSE(UIDriver::tapTab(tabs, 0)) << "a hidden tab bar cannot be tapped";
    tabs->setTabBarHidden(false);
    first->popViewController(false);
    first->pushViewController(screen("Other"), false);
    // Other does not ask for the bar to hide, so pushing it leaves the bar as it is.
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_TRUE(UIDriver::tapTab(tabs, 0));
    // The stack was Home and Other. The tap on the tab already selected pops Other and leaves one
    // screen.
    EXPECT_EQ(first->viewControllers().size(), 1u) << "reselecting the shown tab pops to its root";
}

TEST_F(ControllerTest, AlertActionRunsAfterDismissalAndDisabledActionsRefuse) {
    auto a = screen("A");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    auto alert = AlertController::make("Title", "Message");
    std::vector<std::string> ran;
    // The alert is captured by reference, so its own action does not keep it alive. It must
    // outlive the loop run below, where the handler asks whether it is still presented.
    auto ok = AlertAction::make("OK", AlertAction::Style::standard, [&](AlertAction&) {
        ran.push_back(alert->presentingViewController() ? "still shown" : "after dismissal");
    });
    auto off = AlertAction::make("Off");
    off->setEnabled(false);
    alert->addAction(ok);
    alert->addAction(off);
    alert->addTextField([](TextField& field) { field.setPlaceholder("Code"); });

    EXPECT_FALSE(UIDriver::tapAlertAction(alert, "OK")) << "not shown yet";
    a->present(alert, true);
    EXPECT_TRUE(a->isVisible()) << "an alert does not cover the screen's appearance";
    EXPECT_FALSE(UIDriver::tapAlertAction(alert, "Off"));
    EXPECT_FALSE(UIDriver::tapAlertAction(alert, "Missing"));
    EXPECT_TRUE(UIDriver::typeText(alert->textFields().front(), "42"));
    EXPECT_EQ(alert->textFields().front()->text(), "42");
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    // The tap has been taken, yet the handler waits for the loop; by then the alert has no
    // presenter, which gives "after dismissal".
    EXPECT_TRUE(ran.empty());
    loop->runUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"after dismissal"}));
    EXPECT_FALSE(UIDriver::tapAlertAction(alert, "OK")) << "a dismissed alert takes no second tap";
}

TEST_F(ControllerTest, ReplacingTheRootSwapsAppearance) {
    auto a = screen("A"), b = screen("B");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    take();
    window->setRootViewController(b);
    // The order is that of a push: the old root is told first, then the new view loads.
    EXPECT_EQ(take(), (Events{"A.willDisappear", "B.load", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    // The old root keeps its loaded view, but that view is out of the window.
    EXPECT_EQ(a->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(b->view()->window(), window);
}

// A screen presented before its presenter is in a window (a first-run screen
// shown from the root's load) joins the window with its presenter: its view
// is added above the presenter's and it hears its appearance once the window
// shows, a covering one hiding the screen below, an over-context one not.
TEST_F(ControllerTest, AScreenPresentedBeforeItsPresenterIsInAWindowShowsWithIt) {
    auto a = screen("A"), m = screen("M"), n = screen("N");
    a->present(m, false);
    m->present(n, false);
    // Presenting loads the presented views even without a window, while the presenter's own view
    // stays unloaded until it becomes the root.
    EXPECT_EQ(take(), (Events{"M.load", "N.load"}));
    window->setRootViewController(a);
    EXPECT_EQ(take(), (Events{"A.load"})) << "a window not yet shown sends no appearance";
    EXPECT_EQ(m->view()->window(), window);
    EXPECT_EQ(n->view()->window(), window);
    window->makeKeyAndVisible();
    EXPECT_TRUE(n->isVisible());
    EXPECT_FALSE(a->isVisible()) << "covered by a full-screen presentation";
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(window->topViewController(), n);
    const Events events = take();
    EXPECT_NE(std::find(events.begin(), events.end(), "N.didAppear"), events.end());
    // Only the last event is pinned: whatever the screens below may have heard, the top one
    // finishes appearing last.
    EXPECT_EQ(events.back(), "N.didAppear");
    n->dismiss(false);
    // Dismissing N uncovers M, the screen directly below, and not the root.
    EXPECT_TRUE(m->isVisible());

    auto b = screen("B"), sheet = screen("S");
    sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::overCurrentContext);
    b->present(sheet, false);
    auto second = std::make_shared<Window>();
    // This window is shown before it has a root, the reverse of the first half, so setting the
    // root sends the appearance events straight away.
    second->makeKeyAndVisible();
    take();
    second->setRootViewController(b);
    // S.load is missing because the sheet was loaded when it was presented, before the journal was
    // emptied. The presenter appears first and the sheet after it.
    EXPECT_EQ(take(), (Events{"B.load", "B.willAppear", "B.didAppear", "S.willAppear", "S.didAppear"}));
    EXPECT_TRUE(b->isVisible()) << "a sheet leaves its presenter shown";
    EXPECT_EQ(sheet->view()->window(), second);
}

} // namespace controller_transition_tests
