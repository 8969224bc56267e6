/*
 * Follows the welcome screen from its first frame to where its road ends: the tab bar, the
 * location question or the sign-in screen. A CountingRoot brings up the welcome screen and counts
 * the tab bars it is asked for, which shows how often a road got to its end. Time moves when a
 * test advances the loop, so waits and ring sizes can be checked at exact moments. Tests use
 * show() to make the screen appear in one go, or drive the appearance transitions by hand to look
 * between the first frame and the start of the road. The account and the stored location answer
 * must be set before the wait runs out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/Pulsating.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomePresenter.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/CorvanaApp/Veltro/App/Rootview/CountingRoot.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace veltro::testing {
namespace welcome_presenter_tests {

// The application's storyboards and a window whose root starts at the welcome
// screen, with a device session the OAuth client still accepts (no request is
// needed to go on).
class WelcomePresenterTest : public rizirara::testing::DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // The shared application and the registered scenes are static and would carry over from an
        // earlier test, so both are cleared before this test's scenes are registered.
        platform::Application::resetShared();
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // What's new was seen already: the tab bar follows the welcome screen.
        Utils::isWhatsNewNeeded();
        // The root is not put into the window yet; that is left to show() or to the test, which
        // can first set the account or swap in another root.
        window = std::make_shared<platform::Window>();
        root = std::make_shared<CountingRoot>();
        delegate = std::make_shared<AppDelegate>();
        delegate->setWindow(window);
        AppDelegate::setShared(delegate);
    }
    void TearDown() override {
        // The shared delegate and the scenes outlive the fixture object unless they are dropped
        // here, which is done in the reverse order of SetUp and before the base class cleans up.
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        DomainTest::TearDown();
    }

    // Puts the root on screen and runs the work that is ready, without moving the clock, so the
    // success delay still lies wholly ahead on return. The result is null when the root shows
    // something other than a welcome screen, hence the ASSERT after each call. It also shares
    // ownership: a test that wants the screen gone must let go of it.
    std::shared_ptr<WelcomeViewController> show() {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<WelcomeViewController>(root->current());
    }
    // Just the government flag varies between accounts. It has three states: true, false, and
    // nullopt for an account that carries no flag, which is not treated like false.
    static void useAccount(std::optional<bool> government) {
        SessionRepository::sharedInstance()->setMagAccountData(AccountData(
            "100000001", std::nullopt, "I", "R", 1, AccountRoleType::account_owner, AccountRoleType::account_owner,
            std::nullopt, std::nullopt, government, std::nullopt));
    }
    // Looks at the class of the root's current screen, whereas root->tabBars counts requests. The
    // count goes up when the road ends; the tests let the transition's time pass before they ask
    // this.
    bool tabsShown() const { return static_cast<bool>(std::dynamic_pointer_cast<TabViewController>(root->current())); }

    std::shared_ptr<platform::Window> window;
    // Tests that loop over cases replace it in every pass, so that the count starts from zero
    // again.
    std::shared_ptr<CountingRoot> root;
    std::shared_ptr<AppDelegate> delegate;
};

TEST_F(WelcomePresenterTest, TheScreenShowsItsTextsAndPulsesWhileTheRoadRuns) {
    auto welcome = show();
    ASSERT_TRUE(welcome);
    auto presenter = welcome->presenter();
    ASSERT_TRUE(presenter);
    using ornamentable::FontStyle;
    struct Case {
        std::shared_ptr<platform::Label> label;
        const char* key;
        FontStyle style;
        bool aspect;
        // nullopt passes no weight to GetFont; the message label is the one case that asks for a
        // particular weight.
        std::optional<platform::FontWeight> weight;
    };
    const Case cases[] = {
        {welcome->welcomeMessageLabel(), "Welcomescreen.message", FontStyle::H4, false, platform::FontWeight::thin},
        {welcome->titleLabel(), "Welcomescreen.title", FontStyle::H3, true, std::nullopt},
        {welcome->subTitleLabel(), "Welcomescreen.subtitle", FontStyle::H3, true, std::nullopt},
        {welcome->loadingLabel(), "Welcomescreen.authenticating", FontStyle::Body1, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(c.label && c.label->attributedText());
        EXPECT_EQ(c.label->attributedText()->string(), getLocalizedString(c.key));
        // front() on an empty list of runs would be undefined, so the test stops here first.
        ASSERT_FALSE(c.label->attributedText()->runs().empty());
        EXPECT_EQ(c.label->attributedText()->runs().front().attributes.font,
                  veltroui::FontStyles::GetFont(c.style, c.aspect, c.weight));
    }
    EXPECT_TRUE(welcome->buttonView()->isHidden());
    EXPECT_TRUE(welcome->buttonView()->hasShadow());
    EXPECT_FALSE(welcome->welcomeMessageLabel()->isHidden());
    auto outer = std::dynamic_pointer_cast<Pulsating>(presenter->outerCALayer());
    auto inner = std::dynamic_pointer_cast<Pulsating>(presenter->innerCALayer());
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->superview(), welcome->pulseView());
    EXPECT_EQ(inner->superview(), welcome->innerLabelView());
    ASSERT_TRUE(outer->pulse());
    EXPECT_EQ(outer->pulse()->toValue, 1.1);
    // 0.65 seconds is one way. With the reversal a full breath takes 1.3 seconds, so scaleAt(0.65)
    // is the peak of 1.1 and scaleAt(1.3) is back at 1.0.
    EXPECT_EQ(outer->pulse()->duration, 0.65);
    EXPECT_TRUE(outer->pulse()->autoreverses && outer->pulse()->repeatsForever);
    EXPECT_DOUBLE_EQ(outer->scaleAt(0.65), 1.1);
    EXPECT_DOUBLE_EQ(outer->scaleAt(1.3), 1.0);
    EXPECT_EQ(outer->lineWidth(), 15.0);
    EXPECT_DOUBLE_EQ(outer->strokeColor().alpha, 0.3);
    EXPECT_FALSE(inner->pulse()) << "the inner ring stays still";
    EXPECT_EQ(inner->lineWidth(), 4.0);
}

// The rings the screen holds: the Pulsating views of its two hosts.
int ringsIn(const platform::View& host) {
    // Counts direct subviews alone; each successful cast adds true, which is 1. A ring left behind
    // by an earlier start would make the count 2.
    int rings = 0;
    for (const auto& view : host.subviews()) rings += std::dynamic_pointer_cast<Pulsating>(view) != nullptr;
    return rings;
}

// A frame drawn while the screen appears (the window draws the welcome screen
// before the launch has finished) shows it as the road will: its texts and one
// pair of rings, the button area hidden; the road itself starts only once the
// screen has appeared. However often it starts again (the screen appearing
// again while it loads), one pair of rings shows.
TEST_F(WelcomePresenterTest, TheScreenIsLoadingAsItAppearsAndTheRoadStartsOnceItHasAppeared) {
    // An account without the flag is not asked about location sharing, so the road leads straight
    // to the tab bar and tabBars can serve as its end mark.
    useAccount(std::nullopt);
    window->setRootViewController(root);
    // Begun but not yet ended: the screen is loaded and about to appear, which is the state its
    // first frame is drawn in. The window is not made visible, so nothing else completes the
    // transition.
    root->beginAppearanceTransition(true, false);
    auto welcome = std::dynamic_pointer_cast<WelcomeViewController>(root->current());
    ASSERT_TRUE(welcome);
    ASSERT_TRUE(welcome->titleLabel()->attributedText());
    EXPECT_EQ(welcome->titleLabel()->attributedText()->string(), getLocalizedString("Welcomescreen.title"));
    EXPECT_EQ(welcome->loadingLabel()->attributedText()->string(), getLocalizedString("Welcomescreen.authenticating"));
    EXPECT_TRUE(welcome->buttonView()->isHidden());
    EXPECT_EQ(ringsIn(*welcome->pulseView()), 1);
    EXPECT_EQ(ringsIn(*welcome->innerLabelView()), 1);
    // Three full delays pass, so a road started too early would have been counted by now.
    loop->advance(3 * WelcomePresenter::kSuccessDelay);
    EXPECT_EQ(root->tabBars, 0) << "no road before the screen has appeared";

    root->endAppearanceTransition();
    // Each pass makes the screen disappear and appear again. The clock stands still meanwhile, so
    // all the starts fall on the same moment and a single delay afterwards covers them; a start
    // that was not merged with the others would add a second tab bar.
    for (int again = 0; again < 2; ++again) {
        welcome->beginAppearanceTransition(false, false);
        welcome->endAppearanceTransition();
        welcome->beginAppearanceTransition(true, false);
        welcome->endAppearanceTransition();
    }
    EXPECT_EQ(ringsIn(*welcome->pulseView()), 1);
    EXPECT_EQ(ringsIn(*welcome->innerLabelView()), 1);
    EXPECT_EQ(welcome->presenter()->outerCALayer()->superview(), welcome->pulseView());
    loop->advance(WelcomePresenter::kSuccessDelay);
    EXPECT_EQ(root->tabBars, 1);
}

// The rings drawn in the screen's first frame are the ones that breathe once
// the road has started, unless their hosts changed size in between: then a
// pair of the new size takes their place.
TEST_F(WelcomePresenterTest, TheRingsOfTheFirstFrameGoOnUnlessTheirHostsChangedSize) {
    for (const bool resized : {false, true}) {
        SCOPED_TRACE(resized ? "hosts resized" : "hosts as drawn");
        useAccount(std::nullopt);
        root = std::make_shared<CountingRoot>();
        window->setRootViewController(root);
        root->beginAppearanceTransition(true, false);
        auto welcome = std::dynamic_pointer_cast<WelcomeViewController>(root->current());
        ASSERT_TRUE(welcome);
        // Held across the transition, which also keeps the old rings alive, so a new ring cannot
        // get the same address and the pointer comparison below is reliable.
        const auto drawnOuter = welcome->presenter()->outerCALayer();
        const auto drawnInner = welcome->presenter()->innerCALayer();
        ASSERT_TRUE(drawnOuter && drawnInner);
        if (resized) {
            // Just the outer host grows by 40 points. Both rings are still expected to be new in
            // that case, because they are replaced as a pair.
            auto frame = welcome->pulseView()->frame();
            frame.width += 40;
            frame.height += 40;
            welcome->pulseView()->setFrame(frame);
        }

        root->endAppearanceTransition();
        const auto outer = welcome->presenter()->outerCALayer();
        const auto inner = welcome->presenter()->innerCALayer();
        EXPECT_EQ(outer == drawnOuter, !resized);
        EXPECT_EQ(inner == drawnInner, !resized);
        EXPECT_EQ(ringsIn(*welcome->pulseView()), 1);
        EXPECT_EQ(ringsIn(*welcome->innerLabelView()), 1);
        EXPECT_EQ(outer->frame().width, welcome->pulseView()->frame().width);
        EXPECT_EQ(outer->frame().height, welcome->pulseView()->frame().height);
        loop->advance(WelcomePresenter::kSuccessDelay);
        EXPECT_EQ(root->tabBars, 1);
    }
}

// A breathing ring is drawn so: its circle grows about the centre of its
// bounds to 1.1 times its size, stroke and all, and back, while a still ring
// keeps its size; taken off the screen, it breathes no more.
TEST_F(WelcomePresenterTest, ABreathingRingIsDrawnGrowingAndShrinkingAboutItsCentre) {
    // The centre of these bounds is (80, 80), the point that every frame below is measured
    // against. The rings stand in a plain view here, without a welcome screen.
    const platform::Rect bounds{0, 0, 160, 160};
    auto host = std::make_shared<platform::View>(bounds);
    auto outer = Pulsating::make(bounds, platform::Color::clear(), platform::Color::white(), 15.0, true);
    auto inner = Pulsating::make(bounds, platform::Color::clear(), platform::Color::white(), 4.0, false);
    host->addSubview(outer);
    host->addSubview(inner);
    loop->runUntilIdle();
    ASSERT_TRUE(outer->pulse());
    const platform::Rect rest = outer->circle()->frame();
    const platform::Rect innerRest = inner->circle()->frame();
    EXPECT_NEAR(rest.width, 2 * outer->radius(), 1.0);
    EXPECT_DOUBLE_EQ(rest.x + rest.width / 2, 80);
    EXPECT_DOUBLE_EQ(rest.y + rest.height / 2, 80);
    struct Moment {
        // Counted from the start of the pulse, not from the previous moment, so the loop advances
        // by the difference: 0.65 seconds each time, to the peak, back to rest, and to the peak of
        // the second breath.
        double seconds;
        double scale;
    };
    double at = 0;
    for (const Moment m : {Moment{0.65, 1.1}, Moment{1.3, 1.0}, Moment{1.95, 1.1}}) {
        SCOPED_TRACE(m.seconds);
        loop->advance(m.seconds - at);
        at = m.seconds;
        const auto drawn = outer->circle()->frame();
        // Drawn to whole points of radius.
        EXPECT_NEAR(drawn.width, 2 * outer->radius() * m.scale, 1.0);
        EXPECT_EQ(drawn.height, drawn.width);
        EXPECT_NEAR(drawn.x + drawn.width / 2, 80, 0.01);
        EXPECT_NEAR(drawn.y + drawn.height / 2, 80, 0.01);
        // The stroke grows with the circle: 15 points at rest, 16.5 at a scale of 1.1.
        EXPECT_NEAR(outer->circle()->borderWidth(), 15.0 * m.scale, 0.1);
        EXPECT_LE(drawn.width, bounds.width + 0.5) << "the breath stays inside the ring's bounds";
        EXPECT_EQ(inner->circle()->frame(), innerRest);
    }
    outer->removeFromSuperview();  // as the road's end takes the rings off
    const auto left = outer->circle()->frame();
    // Shorter than the 0.65 seconds of one way, so a ring that went on breathing from its peak
    // would be caught partway down with a different frame.
    loop->advance(0.3);
    EXPECT_EQ(outer->circle()->frame(), left);
}

TEST_F(WelcomePresenterTest, AUsableSessionGoesToTheTabsAfterOneSecondWithoutARequest) {
    useAccount(std::nullopt);
    auto welcome = show();
    ASSERT_TRUE(welcome);
    // Stops just short of the delay, so that the last 0.01 seconds show the tab bar coming exactly
    // when the delay is over and not earlier.
    loop->advance(WelcomePresenter::kSuccessDelay - 0.01);
    EXPECT_EQ(fake->requestCount(), 0u) << "no configuration download, no device sign-in";
    EXPECT_EQ(root->tabBars, 0);
    loop->advance(0.01);
    EXPECT_EQ(root->tabBars, 1);
    EXPECT_TRUE(welcome->pulseView()->isHidden()) << "the rings stop";
    loop->advance(RootViewController::kTransitionDuration);
    EXPECT_TRUE(tabsShown());
}

// The welcome screen appears again while a road runs (a modal screen over it
// went away, or the user tapped retry): one tab bar, not one per start.
TEST_F(WelcomePresenterTest, TwoStartsOfTheRoadMakeOneTabBar) {
    auto welcome = show();
    ASSERT_TRUE(welcome);
    // The first road is halfway through its wait when the button and then the new appearance start
    // it again. The three seconds further down outlast every wait that could still be running.
    loop->advance(0.5);
    welcome->leftButton()->sendActions(platform::ControlEvent::touchUpInside);
    welcome->beginAppearanceTransition(false, false);
    welcome->endAppearanceTransition();
    welcome->beginAppearanceTransition(true, false);
    welcome->endAppearanceTransition();
    loop->advance(3);
    EXPECT_EQ(root->tabBars, 1);
    EXPECT_TRUE(tabsShown());
}

TEST_F(WelcomePresenterTest, ARoadWhoseScreenIsGoneLeadsNowhere) {
    auto welcome = show();
    ASSERT_TRUE(welcome);
    // A weak pointer, so that the test does not itself keep alive what it expects to be gone. The
    // screen's own reference is dropped next, and the root then moves on to another controller.
    std::weak_ptr<WelcomePresenter> presenter = welcome->presenter();
    welcome.reset();
    root->animateTransition(std::make_shared<platform::ViewController>());
    loop->advance(RootViewController::kTransitionDuration);
    EXPECT_TRUE(presenter.expired()) << "the one-second wait does not keep the presenter";
    loop->advance(2);
    EXPECT_EQ(root->tabBars, 0);
}

TEST_F(WelcomePresenterTest, OnlyANonGovernmentAccountThatNeverAnsweredIsAskedAboutLocationSharing) {
    std::shared_ptr<LocationPreferenceViewController> asked;
    // Takes the place of the scene registered in SetUp, to get hold of the controller the road
    // creates. The closure refers to a local variable, so it must not run after this test;
    // TearDown unregisters it.
    platform::Storyboard::registerScene(
        "LocationPreference", "LocationPreference",
        [&asked] {
            asked = std::make_shared<LocationPreferenceViewController>();
            return asked;
        },
        true);
    struct Case {
        const char* name;
        std::optional<bool> government;
        bool answered;
        bool asks;
    };
    const Case cases[] = {
        {"not a government account, never answered", false, false, true},
        {"not a government account, answered before", false, true, false},
        {"a government account", true, false, false},
        {"an account without the flag", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.reset();
        root = std::make_shared<CountingRoot>();
        useAccount(c.government);
        auto defaults = platform::UserDefaults::standard();
        const std::string key(UserDefaultsConstants::locationSDKPreference);
        if (c.answered) {
            // The stored answer is false, and still nobody is asked again: what counts is that the
            // key exists, not its value. The other branch removes the key, because the defaults
            // keep what an earlier case stored.
            defaults->setBool(key, false);
        } else {
            defaults->removeObject(key);
        }
        auto welcome = show();
        ASSERT_TRUE(welcome);
        loop->advance(WelcomePresenter::kSuccessDelay);
        loop->runUntilIdle();
        EXPECT_EQ(static_cast<bool>(asked), c.asks);
        if (c.asks) {
            auto stack = std::dynamic_pointer_cast<platform::NavigationController>(welcome->presentedViewController());
            ASSERT_TRUE(stack);
            EXPECT_EQ(stack->topViewController(), asked);
            EXPECT_EQ(root->tabBars, 0) << "the tabs wait for the answer";
            ASSERT_TRUE(asked->completionBlock());
            // The first pair of parentheses fetches the block, the second runs it, standing in for
            // the user's answer. After that, the cases that ask and those that do not meet in the
            // same check of one tab bar.
            asked->completionBlock()();
        }
        EXPECT_EQ(root->tabBars, 1);
    }
}

TEST_F(WelcomePresenterTest, TheSignInButtonOpensTheSignInScreenAndItsCompletionGoesOnAtOnce) {
    auto welcome = show();
    ASSERT_TRUE(welcome);
    welcome->rightButton()->sendActions(platform::ControlEvent::touchUpInside);
    loop->runUntilIdle();
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(welcome->presentedViewController());
    ASSERT_TRUE(stack);
    auto login = std::dynamic_pointer_cast<LoginVC>(stack->topViewController());
    ASSERT_TRUE(login);
    ASSERT_TRUE(login->completionBlock());
    // Read while the sign-in screen is open, so the checks measure what its completion adds.
    const int before = root->tabBars;
    login->completionBlock()();
    EXPECT_EQ(root->tabBars, before + 1) << "no second wait after a sign-in";
    // The wait begun by show() would run out within these three seconds, so a road that was not
    // ended by the sign-in would add a second tab bar.
    loop->advance(3);
    EXPECT_EQ(root->tabBars, before + 1) << "the road the sign-in ended does not go on by itself";
}

} // namespace welcome_presenter_tests
} // namespace veltro::testing
