#include "CorvanaApp/Veltro/App/Welcome/Pulsating.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <cmath>

namespace veltro {

Pulsating::Pulsating(platform::Rect bounds, platform::Color fillColor, platform::Color strokeColor, double lineWidth,
                     bool)
    : platform::View(bounds), fillColor_(fillColor), strokeColor_(strokeColor), lineWidth_(lineWidth) {
    // The circle: a round border on the bounds, its radius from their height.
    setBackgroundColor(fillColor);
    setBorderColor(strokeColor);
    setBorderWidth(lineWidth);
    setCornerRadius(bounds.height / 2);
    setUserInteractionEnabled(false);
    setFixedHeight(bounds.height);
    setFixedWidth(bounds.width);
}

std::shared_ptr<Pulsating> Pulsating::make(platform::Rect bounds, platform::Color fillColor,
                                           platform::Color strokeColor, double lineWidth, bool addAnimation) {
    auto ring = std::make_shared<Pulsating>(bounds, fillColor, strokeColor, lineWidth, addAnimation);
    if (addAnimation) {
        std::weak_ptr<Pulsating> weak = ring;
        platform::DispatchQueue::global()->async([weak] {
            platform::DispatchQueue::main()->async([weak] {
                if (auto self = weak.lock()) self->pulse_ = Pulse{};
            });
        });
    }
    return ring;
}

double Pulsating::scaleAt(double seconds) const {
    if (!pulse_ || seconds <= 0) return 1.0;
    const double phase = std::fmod(seconds, 2 * pulse_->duration);
    const double forward = phase <= pulse_->duration ? phase : 2 * pulse_->duration - phase;
    const double t = forward / pulse_->duration;
    const double eased = 1 - (1 - t) * (1 - t);  // ease-out
    return 1.0 + (pulse_->toValue - 1.0) * eased;
}

} // namespace veltro
