/*
 * Drives pan and swipe recognizers through UIDriver and checks both what their handlers hear and
 * what the driver answers when nothing follows the finger. Each test builds a PanelWorld, attaches
 * recognizers to its panel, then drags or flicks the panel or the view inside it. The handlers
 * write states, distances or run counts into locals of the test, which are compared once the
 * driver call returns. A stroke that no recognizer takes comes back as a Refusal, and the handler
 * must then not have run.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/GestureRecognizerDelegate.hpp"
#include "Platform/UI/PanGestureRecognizer.hpp"
#include "Platform/UI/SwipeGestureRecognizer.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace gesture_driver_tests {

const char* nameOf(GestureState state) {
    switch (state) {
        case GestureState::possible: return "possible";
        case GestureState::began: return "began";
        case GestureState::changed: return "changed";
        case GestureState::ended: return "ended";
        case GestureState::cancelled: return "cancelled";
        case GestureState::failed: return "failed";
    }
    // Reached only by a value outside the enumerators, since each case above returns; a wrong
    // state then shows as "?" in the compared list.
    return "?";
}

// Vetoes a gesture before it begins, which the driver reports as Refusal::declined rather than
// noAction: a recognizer was there, but was not allowed to start.
class Refusing : public GestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return false; }
};

// A panel on a shown screen with a child label-like view inside it.
struct PanelWorld {
    // Members are built in this order and destroyed in reverse, so the run loop is installed
    // before the window and views exist and outlives them.
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<View> panel = std::make_shared<View>(Rect{0, 300, 375, 500});
    std::shared_ptr<View> inside = std::make_shared<View>(Rect{10, 10, 100, 40});

    PanelWorld() {
        auto screen = std::make_shared<ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->addSubview(panel);
        panel->addSubview(inside);
    }
};

// The handler reads the movement since its last call and resets it, as a
// panel that follows the finger does.
TEST(PanGesture, ADragBeginsChangesInStepsAndEndsWithItsVelocity) {
    PanelWorld w;
    std::vector<std::string> states;
    double followed = 0;
    std::vector<double> velocities;
    auto pan = std::make_shared<PanGestureRecognizer>([&](GestureRecognizer& g) {
        auto& recognizer = static_cast<PanGestureRecognizer&>(g);
        states.push_back(nameOf(recognizer.state()));
        // Summing works only together with the reset below. Without it each call would report the
        // whole distance so far, and the sum would count the early steps again and pass 200.
        followed += recognizer.translation().y;
        recognizer.setTranslation({0, 0});
        velocities.push_back(recognizer.velocity().y);
    });
    w.panel->addGestureRecognizer(pan);
    // From a view inside the panel: the panel's recognizer follows.
    ASSERT_TRUE(UIDriver::drag(w.inside, {0, 200}, 0.5));
    // One stroke reaches the handler six times: once to begin, four times on the way and once to
    // end.
    EXPECT_EQ(states, (std::vector<std::string>{"began", "changed", "changed", "changed", "changed", "ended"}));
    EXPECT_DOUBLE_EQ(followed, 200);
    // 200 points in 0.5 seconds is 400 a second. The reset of the translation does not disturb the
    // velocity.
    EXPECT_DOUBLE_EQ(velocities.back(), 400);
    // After the end the recognizer is back at possible, ready for the flick below.
    EXPECT_EQ(pan->state(), GestureState::possible);
    // A flick of the same length is ten times as fast.
    velocities.clear();
    // No duration is given here; 200 points at 4000 a second means the flick's default is 0.05
    // seconds. The assert matters because back() on the list just cleared would be undefined had
    // the handler not run.
    ASSERT_TRUE(UIDriver::flick(w.panel, {0, -200}));
    EXPECT_DOUBLE_EQ(velocities.back(), -4000);
}

TEST(PanGesture, ADragWithNothingToFollowItIsRefused) {
    const struct {
        const char* what;
        std::function<void(PanelWorld&, const std::shared_ptr<PanGestureRecognizer>&)> setup;
        Refusal refusal;
    } cases[] = {
        {"no recognizer", [](PanelWorld&, const auto&) {}, Refusal::noAction},
        {"disabled", [](PanelWorld& w, const auto& pan) { w.panel->addGestureRecognizer(pan), pan->setEnabled(false); },
         Refusal::noAction},
        {"delegate refuses",
         [](PanelWorld& w, const auto& pan) {
             // Static, so the delegate is still alive after this lambda returns and the drag asks
             // it, whoever else does or does not own it.
             static auto refusing = std::make_shared<Refusing>();
             w.panel->addGestureRecognizer(pan);
             pan->setDelegate(refusing);
         },
         Refusal::declined},
        {"hidden panel", [](PanelWorld& w, const auto& pan) { w.panel->addGestureRecognizer(pan), w.panel->setHidden(true); },
         Refusal::hidden},
    };
    for (const auto& c : cases) {
        // A fresh world for each case, so a disabled recognizer or a hidden panel does not leak
        // into the next one.
        PanelWorld w;
        int runs = 0;
        auto pan = std::make_shared<PanGestureRecognizer>([&runs](GestureRecognizer&) { ++runs; });
        c.setup(w, pan);
        EXPECT_EQ(UIDriver::drag(w.inside, {0, 100}).refusal(), c.refusal) << c.what;
        EXPECT_EQ(runs, 0) << c.what;
    }
    PanelWorld w;
    auto pan = std::make_shared<PanGestureRecognizer>();
    w.panel->addGestureRecognizer(pan);
    // The recognizer is attached and enabled, so the zero duration alone is the reason for the
    // refusal.
    EXPECT_EQ(UIDriver::drag(w.panel, {0, 100}, 0).refusal(), Refusal::outOfRange);
    // The refused drag left no gesture open, so a move on its own has nothing to continue and
    // returns false.
    EXPECT_FALSE(pan->move({0, 1}, 0.1)) << "no gesture under way";
}

TEST(SwipeGesture, AStrokeSwipesOnlyFastEnoughAndAlongItsDirection) {
    const struct {
        const char* what;
        // A bit mask: directions are joined with |, as the "up or down" case does.
        unsigned direction;
        Point translation;
        double seconds;
        bool swiped;
    } cases[] = {
        {"flick down", SwipeGestureRecognizer::down, {0, 120}, 0.05, true},
        {"slow drag down", SwipeGestureRecognizer::down, {0, 120}, 0.5, false},
        {"flick up", SwipeGestureRecognizer::down, {0, -120}, 0.05, false},
        {"mostly sideways", SwipeGestureRecognizer::down, {120, 100}, 0.05, false},
        {"up or down, up", SwipeGestureRecognizer::up | SwipeGestureRecognizer::down, {0, -120}, 0.05, true},
        {"left", SwipeGestureRecognizer::left, {-120, 10}, 0.05, true},
    };
    // Speed and main axis both decide. 120 points in 0.05 seconds is 2400 a second and swipes,
    // while the same way in 0.5 seconds is 240 and does not. {120, 100} moves down fast enough,
    // but further sideways than down, so it is no swipe down; {-120, 10} drifts a little and still
    // counts as left.
    for (const auto& c : cases) {
        PanelWorld w;
        int runs = 0;
        auto swipe = std::make_shared<SwipeGestureRecognizer>([&runs](GestureRecognizer& g) {
            // A swipe is told once, when it is complete; unlike a pan it has no began or changed
            // for the handler to hear.
            EXPECT_EQ(g.state(), GestureState::ended);
            ++runs;
        });
        swipe->setDirection(c.direction);
        w.panel->addGestureRecognizer(swipe);
        const auto result = UIDriver::flick(w.inside, c.translation, c.seconds);
        EXPECT_EQ(static_cast<bool>(result), c.swiped) << c.what << ": " << result;
        EXPECT_EQ(runs, c.swiped ? 1 : 0) << c.what;
    }
}

// A pan and a swipe on one panel both hear one flick.
TEST(SwipeGesture, APanBesideASwipeFollowsTheSameFlick) {
    PanelWorld w;
    std::vector<std::string> heard;
    auto pan = std::make_shared<PanGestureRecognizer>([&](GestureRecognizer& g) {
        // Only the end is written down, since the pan's began and changed calls would otherwise
        // fill the list.
        if (g.state() == GestureState::ended) heard.push_back("pan ended");
    });
    auto swipe = std::make_shared<SwipeGestureRecognizer>([&](GestureRecognizer&) { heard.push_back("swipe"); });
    swipe->setDirection(SwipeGestureRecognizer::down);
    w.panel->addGestureRecognizer(pan);
    w.panel->addGestureRecognizer(swipe);
    ASSERT_TRUE(UIDriver::flick(w.panel, {0, 150}));
    // The order heard is the order in which the two were added to the panel.
    EXPECT_EQ(heard, (std::vector<std::string>{"pan ended", "swipe"}));
}

} // namespace gesture_driver_tests
