/*
 * Supplies the key frames of the shrinking pulse; PulseLayer schedules and draws them.
 */
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseIn.hpp"

namespace veltro {

std::shared_ptr<PulseIn> PulseIn::make(float numberOfPulses, double radius, platform::Point position) {
    auto layer = std::make_shared<PulseIn>(numberOfPulses, radius, position);
    schedulePulse(layer);
    return layer;
}

PulseLayer::Animation PulseIn::createScaleAnimation() const {
    // No key times, so the scale runs evenly: with initialPulseScale 0.2 it is 0.6 halfway
    // through.
    return {"transform.scale.xy", animationDuration, {1.0, initialPulseScale}, {}};
}

// The key frames spread evenly over the pulse.
PulseLayer::Animation PulseIn::createOpacityAnimation() const {
    return {"opacity", animationDuration, {0.0, 0.4, 0.8}, {0.0, 0.5, 1.0}};
}

} // namespace veltro
