#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/View.hpp"

#include <optional>
#include <string>

namespace veltro {

// A ring drawn over the given bounds: a full circle filled and stroked in the
// given colours. With its animation it pulses for ever: it grows to 1.1 times
// its size over 0.65 seconds, then back, eased out.
class Pulsating : public platform::View {
public:
    struct Pulse {
        std::string key = "pulsing";
        std::string keyPath = "transform.scale";
        double toValue = 1.1;
        double duration = 0.65;
        bool autoreverses = true;
        bool repeatsForever = true;
        bool easeOut = true;
    };

    Pulsating(platform::Rect bounds, platform::Color fillColor, platform::Color strokeColor, double lineWidth,
              bool addAnimation);

    // Starts the pulse on a later turn of the main queue (after a hop through
    // a background queue), as the ring is put on screen.
    static std::shared_ptr<Pulsating> make(platform::Rect bounds, platform::Color fillColor,
                                           platform::Color strokeColor, double lineWidth, bool addAnimation);

    platform::Color fillColor() const { return fillColor_; }
    platform::Color strokeColor() const { return strokeColor_; }
    double lineWidth() const { return lineWidth_; }
    // The running pulse; none for a still ring, and none until it has started.
    const std::optional<Pulse>& pulse() const { return pulse_; }
    // The ring's scale `seconds` after the pulse started (1 for a still ring).
    double scaleAt(double seconds) const;

private:
    platform::Color fillColor_;
    platform::Color strokeColor_;
    double lineWidth_;
    std::optional<Pulse> pulse_;
};

} // namespace veltro
