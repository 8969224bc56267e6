/*
 * Supplies the key frames of the growing pulse; PulseLayer schedules and draws them.
 */
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseOut.hpp"

namespace veltro {

std::shared_ptr<PulseOut> PulseOut::make(float numberOfPulses, double radius, platform::Point position) {
    auto layer = std::make_shared<PulseOut>(numberOfPulses, radius, position);
    schedulePulse(layer);
    return layer;
}

PulseLayer::Animation PulseOut::createScaleAnimation() const {
    return {"transform.scale.xy", animationDuration, {initialPulseScale, 1.0}, {}};
}

PulseLayer::Animation PulseOut::createOpacityAnimation() const {
    // With the default 1.5 s the opacity peaks at 0.3 s, then fades to nothing by the end.
    return {"opacity", animationDuration, {0.4, 0.8, 0.0}, {0.0, 0.2, 1.0}};
}

} // namespace veltro
