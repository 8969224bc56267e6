#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseLayer.hpp"

#include <limits>
#include <memory>

namespace veltro {

// A pulse that grows the disc from `initialPulseScale` to full size while it flashes up and fades.
class PulseOut : public PulseLayer {
public:
    using PulseLayer::PulseLayer;
    // The layer with its pulse scheduled.
    static std::shared_ptr<PulseOut> make(float numberOfPulses, double radius, platform::Point position);
    static std::shared_ptr<PulseOut> make(double radius, platform::Point position) {
        return make(std::numeric_limits<float>::infinity(), radius, position);
    }

    Animation createScaleAnimation() const override;
    Animation createOpacityAnimation() const override;
};

} // namespace veltro
