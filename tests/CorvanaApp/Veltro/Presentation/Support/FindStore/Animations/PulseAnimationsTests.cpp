/*
 * Checks the two pulse layers, one growing and one shrinking, from construction to removal. A
 * pulse is made first and its creator may still change its timing and colour in the same turn; the
 * next run of the loop builds an animation group from those values and adds it. The tests run both
 * kinds through the same checks, reading either the group itself or the appearance at chosen
 * moments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseIn.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseOut.hpp"
#include "Platform/UI/Color.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace pulse_animations_tests {

// Adds nothing to the base; it gives these tests a suite name of their own along with the base's
// loop.
class PulseAnimationsTest : public ScreenTest {};

// One row per pulse class. make hides the concrete class behind PulseLayer, and scale and opacity
// are the key-frame values expected in its group, in order.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<PulseLayer>(float, double, platform::Point)> make;
    std::vector<double> scale;
    std::vector<double> opacity;
};

// Built on first use and kept. The order counts: the frame-by-frame test picks its kind by index,
// 0 for out and 1 for in.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list{
        {"out", [](float n, double r, platform::Point p) { return std::shared_ptr<PulseLayer>(PulseOut::make(n, r, p)); },
         {0.0, 1.0}, {0.4, 0.8, 0.0}},
        {"in", [](float n, double r, platform::Point p) { return std::shared_ptr<PulseLayer>(PulseIn::make(n, r, p)); },
         {1.0, 0.0}, {0.0, 0.4, 0.8}},
    };
    return list;
}

// A new pulse is an invisible black disc of its radius centred on its point,
// and pulses only once the creator's turn is over, with what the creator set.
TEST_F(PulseAnimationsTest, APulseIsBuiltFromWhatItsCreatorSetInItsTurn) {
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto pulse = kind.make(1, 40, {100, 60});
        // The centre (100, 60) less the radius 40 gives the origin (60, 20), and the sides are
        // twice the radius.
        EXPECT_EQ(pulse->frame(), (platform::Rect{60, 20, 80, 80}));
        EXPECT_DOUBLE_EQ(pulse->cornerRadius(), 40);
        EXPECT_DOUBLE_EQ(pulse->alpha(), 0);
        EXPECT_EQ(pulse->backgroundColor(), std::optional(platform::Color::black()));
        // Set after make but before the loop runs, so the group has to pick these values up late.
        pulse->animationDuration = 0.5;
        pulse->nextPulseAfter = 0.25;
        EXPECT_FALSE(pulse->addedPulse()) << "nothing added in the creator's turn";
        EXPECT_TRUE(pulse->animationGroup.animations.empty()) << "nor built";
        loop->runUntilIdle();
        const auto& group = pulse->addedPulse();
        ASSERT_TRUE(group);
        // The group kept is the one added.
        EXPECT_DOUBLE_EQ(pulse->animationGroup.duration, 0.75);
        EXPECT_EQ(pulse->animationGroup.animations.size(), 2u);
        // 0.5 of animation plus 0.25 of pause. The pause lengthens the group alone; each animation
        // inside keeps 0.5.
        EXPECT_DOUBLE_EQ(group->duration, 0.75);
        EXPECT_EQ(group->repeatCount, 1);
        ASSERT_EQ(group->animations.size(), 2u);
        EXPECT_EQ(group->animations[0].keyPath, "transform.scale.xy");
        EXPECT_EQ(group->animations[0].values, kind.scale);
        EXPECT_DOUBLE_EQ(group->animations[0].duration, 0.5);
        EXPECT_EQ(group->animations[1].keyPath, "opacity");
        EXPECT_EQ(group->animations[1].values, kind.opacity);
        EXPECT_DOUBLE_EQ(group->animations[1].duration, 0.5);
    }
}

// This form of make takes the radius first and no count. The length of 1.5 is what a pulse gets
// when its creator sets neither the duration nor the pause.
TEST_F(PulseAnimationsTest, WithoutACountAPulseRepeatsForEver) {
    auto out = PulseOut::make(27, {0, 0});
    auto in = PulseIn::make(27, {0, 0});
    loop->runUntilIdle();
    for (const auto& pulse : {std::shared_ptr<PulseLayer>(out), std::shared_ptr<PulseLayer>(in)}) {
        ASSERT_TRUE(pulse->addedPulse());
        EXPECT_TRUE(std::isinf(pulse->addedPulse()->repeatCount));
        EXPECT_DOUBLE_EQ(pulse->addedPulse()->duration, 1.5);
    }
}

// Once added, a pulse of half a second (then a quarter's pause) shows frame
// by frame: scaled about its centre, its colour at the key frames' opacity,
// nothing in the pause, and it leaves its superview when it is over.
TEST_F(PulseAnimationsTest, AnAddedPulseShowsFrameByFrameAndLeavesWhenOver) {
    // Seconds count from the moment the pulse was added; the appearance lists scale, opacity and
    // whether it is over.
    struct Frame {
        double seconds;
        PulseLayer::Appearance appearance;
    };
    // Scale runs evenly over the half second: out at 0.1 s is 0.1 / 0.5 = 0.2. Opacity depends on
    // the kind: out peaks at 0.8 after 0.1 s and is half faded at 0.3 s, while in rises evenly,
    // 0.4 at 0.25 s and 0.8 at 0.5 s. From there to 0.75 s is the pause.
    const struct {
        const char* name;
        std::size_t kind;
        std::vector<Frame> frames;
    } cases[] = {
        {"out", 0, {{0, {0, 0.4, false}}, {0.1, {0.2, 0.8, false}}, {0.3, {0.6, 0.4, false}}, {0.6, {0, 0, false}},
                    {0.75, {0, 0, true}}}},
        {"in", 1, {{0, {1, 0, false}}, {0.125, {0.75, 0.2, false}}, {0.25, {0.5, 0.4, false}}, {0.5, {0, 0.8, false}},
                   {0.7, {0, 0, false}}, {0.8, {0, 0, true}}}},
    };
    const auto yellow = platform::Color{1, 0.8, 0, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = std::make_shared<platform::View>(platform::Rect{0, 0, 200, 120});
        auto pulse = kinds()[c.kind].make(1, 40, {100, 60});
        EXPECT_FALSE(pulse->appearanceAt(0)) << "nothing before it is added";
        pulse->animationDuration = 0.5;
        pulse->nextPulseAfter = 0.25;
        pulse->setBackgroundColor(yellow);
        holder->addSubview(pulse);
        loop->runUntilIdle();
        for (const auto& frame : c.frames) {
            SCOPED_TRACE(frame.seconds);
            const auto appearance = pulse->appearanceAt(frame.seconds);
            ASSERT_TRUE(appearance);
            EXPECT_NEAR(appearance->scale, frame.appearance.scale, 1e-9);
            EXPECT_NEAR(appearance->opacity, frame.appearance.opacity, 1e-9);
            EXPECT_EQ(appearance->over, frame.appearance.over);
        }
        // A third of the way: the window shows the disc at that size and opacity.
        loop->advance(0.21);
        // The loop went 0.21 s, yet the window is expected to show the frame of 0.2 s: for out a
        // width of 80 * 0.4 = 32, where 0.21 s would give 33.6.
        const auto now = *pulse->appearanceAt(0.2);
        EXPECT_EQ(pulse->superview(), holder);
        EXPECT_NEAR(pulse->frame().width, 80 * now.scale, 1e-6);
        EXPECT_NEAR(pulse->frame().x + pulse->frame().width / 2, 100, 1e-6) << "scaled about its centre";
        EXPECT_NEAR(pulse->frame().y + pulse->frame().height / 2, 60, 1e-6);
        ASSERT_TRUE(pulse->backgroundColor());
        // Opacity is carried by the background colour's alpha, while the view's own alpha is 1
        // during the pulse.
        EXPECT_NEAR(pulse->backgroundColor()->alpha, now.opacity, 1e-6);
        EXPECT_DOUBLE_EQ(pulse->alpha(), 1);
        // 1.21 s in all, well past the 0.75 s of the group. The pulse then leaves its superview
        // and returns to the hidden, full-size state it was built in.
        loop->advance(1);
        EXPECT_FALSE(pulse->superview()) << "gone once over";
        EXPECT_DOUBLE_EQ(pulse->alpha(), 0);
        EXPECT_EQ(pulse->frame(), (platform::Rect{60, 20, 80, 80}));
    }
}

} // namespace pulse_animations_tests
} // namespace veltro::testing
