/*
 * Draws a pulsing disc by computing its look for each frame of a timer. schedulePulse builds the
 * group from the subclass's two animations, adds it after the queue hops and starts the timer;
 * each tick calls showFrame, which asks appearanceAt for scale and opacity and applies them to the
 * view. The frame and colour found when the pulse is added are kept as the base of every later
 * frame. Once all pulses are over, the view is restored, hidden and removed, and the timer stops.
 */
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseLayer.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/Color.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltro {

// `position` is the centre of the disc: radius 20 at (100, 100) gives a 40 by 40 frame at (80,
// 80). Alpha 0 hides it until the first frame is shown.
PulseLayer::PulseLayer(float numberOfPulses, double radius, platform::Point position)
    : platform::View({position.x - radius, position.y - radius, 2 * radius, 2 * radius}),
      radius(radius),
      numberOfPulses(numberOfPulses) {
    setBackgroundColor(platform::Color::black());
    setAlpha(0);
    setCornerRadius(radius);
    setUserInteractionEnabled(false);
}

void PulseLayer::setupAnimationGroup() {
    AnimationGroup group;
    // One period is the pulse plus the pause after it: 1.5 s with nextPulseAfter 0.5 repeats every
    // 2 s.
    group.duration = animationDuration + nextPulseAfter;
    group.repeatCount = numberOfPulses;
    group.timingFunction = "default";
    // These are pure virtual in the base, so the group can't be built in the constructor.
    group.animations = {createScaleAnimation(), createOpacityAnimation()};
    animationGroup = std::move(group);
}

namespace {

// The value of key frames at `progress` (0 to 1) of an animation; the key
// times spread evenly when none are given.
double keyFrameValue(const PulseLayer::Animation& animation, double progress) {
    const auto& values = animation.values;
    if (values.empty()) return 0;
    if (values.size() == 1 || progress <= 0) return values.front();
    if (progress >= 1) return values.back();
    std::vector<double> times = animation.keyTimes;
    if (times.size() != values.size()) {
        times.clear();
        // Three values get the times 0, 0.5 and 1. A single value has returned above, so the
        // divisor is at least 1.
        for (std::size_t i = 0; i < values.size(); ++i) times.push_back(static_cast<double>(i) / (values.size() - 1));
    }
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (progress > times[i]) continue;
        const double span = times[i] - times[i - 1];
        const double within = span > 0 ? (progress - times[i - 1]) / span : 1;
        // For opacities 0.4, 0.8, 0.0 at times 0, 0.2, 1, progress 0.1 is half of the first span
        // and gives 0.6.
        return values[i - 1] + (values[i] - values[i - 1]) * within;
    }
    return values.back();
}

} // namespace

std::optional<PulseLayer::Appearance> PulseLayer::appearanceAt(double seconds) const {
    if (!added_) return std::nullopt;
    const auto& group = *added_;
    Appearance appearance;
    const double period = group.duration;
    const bool forEver = !std::isfinite(group.repeatCount);
    // A period of zero or less counts as over at once, which also keeps it out of the fmod below.
    // Two pulses of 2 s are over from 4 s on.
    if (period <= 0 || (!forEver && seconds >= period * group.repeatCount)) {
        appearance.over = true;
        return appearance;
    }
    const double within = std::fmod(std::max(seconds, 0.0), period);
    for (const auto& animation : group.animations) {
        const double progress = animation.duration > 0 ? within / animation.duration : 1;
        // Past its own duration, before the next pulse: nothing shows.
        const double value = progress > 1 ? 0 : keyFrameValue(animation, progress);
        // Any key path other than "opacity" is taken as the scale.
        if (animation.keyPath == "opacity") appearance.opacity = value;
        else appearance.scale = value;
    }
    return appearance;
}

void PulseLayer::showFrame(int frame) {
    const auto appearance = appearanceAt(frame / kFramesPerSecond);
    if (!appearance) return;
    if (appearance->over) {
        setAlpha(0);
        // The frames before this one overwrote the frame, radius and colour, so the values kept
        // when the pulse was added are put back.
        setFrame(fullFrame_);
        setCornerRadius(radius);
        if (colour_) setBackgroundColor(*colour_);
        removeFromSuperview();
        return;
    }
    const double size = 2 * radius * appearance->scale;
    // Measured from the kept full frame, as the current one has already been scaled.
    const double centreX = fullFrame_.x + fullFrame_.width / 2;
    const double centreY = fullFrame_.y + fullFrame_.height / 2;
    setFrame({centreX - size / 2, centreY - size / 2, size, size});
    setCornerRadius(size / 2);
    const auto colour = colour_.value_or(platform::Color::black());
    // Starts from the kept colour; using the current background would multiply the opacities from
    // frame to frame.
    setBackgroundColor(colour.withAlpha(colour.alpha * appearance->opacity));
    setAlpha(appearance->opacity > 0 ? 1 : 0);
}

void PulseLayer::schedulePulse(const std::shared_ptr<PulseLayer>& layer) {
    // The group is made from the creator's settings once its turn is over,
    // read on the main queue where they are written; it is added after a
    // hop through a background queue.
    platform::DispatchQueue::main()->async([layer] {
        layer->setupAnimationGroup();
        auto group = std::make_shared<AnimationGroup>(layer->animationGroup);
        platform::DispatchQueue::global()->async([layer, group] {
            platform::DispatchQueue::main()->async([layer, group] {
                layer->added_ = *group;
                // Both must be read before showFrame(0), which overwrites the view's frame and
                // colour.
                layer->fullFrame_ = layer->frame();
                layer->colour_ = layer->backgroundColor();
                layer->showFrame(0);
                // The frames run while the layer is held (by its superview or its creator).
                std::weak_ptr<PulseLayer> weak = layer;
                auto frame = std::make_shared<int>(0);
                platform::Timer::scheduled(1 / kFramesPerSecond, true, [weak, frame](platform::Timer& timer) {
                    auto shown = weak.lock();
                    if (!shown) return timer.invalidate();
                    // Frame 0 is already shown, so the count goes on from 1. `shown` keeps the
                    // layer alive through its removal from the superview and the check below.
                    shown->showFrame(++*frame);
                    if (shown->appearanceAt(*frame / kFramesPerSecond)->over) timer.invalidate();
                });
            });
        });
    });
}

} // namespace veltro
