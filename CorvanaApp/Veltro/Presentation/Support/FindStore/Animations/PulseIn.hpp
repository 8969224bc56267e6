#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseLayer.hpp"

#include <limits>
#include <memory>

namespace veltro {

// A pulse that shrinks the disc from full size to `initialPulseScale` while it lights up.
class PulseIn : public PulseLayer {
public:
    using PulseLayer::PulseLayer;
    // The layer with its pulse scheduled.
    static std::shared_ptr<PulseIn> make(float numberOfPulses, double radius, platform::Point position);
    static std::shared_ptr<PulseIn> make(double radius, platform::Point position) {
        return make(std::numeric_limits<float>::infinity(), radius, position);
    }

    Animation createScaleAnimation() const override;
    Animation createOpacityAnimation() const override;
};

} // namespace veltro
