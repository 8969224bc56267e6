#include "CorvanaApp/Veltro/Presentation/Support/Find Store/Animations/PulseLayer.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Color.hpp"

namespace veltro {

PulseLayer::PulseLayer(float numberOfPulses, double radius, platform::Point position)
    : platform::View({position.x - radius, position.y - radius, 2 * radius, 2 * radius}),
      radius(radius),
      numberOfPulses(numberOfPulses) {
    setBackgroundColor(platform::Color::black());
    setAlpha(0);
    setCornerRadius(radius);
    setUserInteractionEnabled(false);
}

PulseLayer::AnimationGroup PulseLayer::setupAnimationGroup() const {
    AnimationGroup group;
    group.duration = animationDuration + nextPulseAfter;
    group.repeatCount = numberOfPulses;
    group.timingFunction = "default";
    group.animations = {createScaleAnimation(), createOpacityAnimation()};
    return group;
}

void PulseLayer::schedulePulse(const std::shared_ptr<PulseLayer>& layer) {
    // The group is made from the creator's settings once its turn is over,
    // read on the main queue where they are written; it is added after a
    // hop through a background queue.
    platform::DispatchQueue::main()->async([layer] {
        auto group = std::make_shared<AnimationGroup>(layer->setupAnimationGroup());
        platform::DispatchQueue::global()->async([layer, group] {
            platform::DispatchQueue::main()->async([layer, group] { layer->added_ = *group; });
        });
    });
}

} // namespace veltro
