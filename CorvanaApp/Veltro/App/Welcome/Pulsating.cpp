#include "CorvanaApp/Veltro/App/Welcome/Pulsating.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include <cmath>

namespace veltro {

Pulsating::Pulsating(platform::Rect bounds, platform::Color fillColor, platform::Color strokeColor, double lineWidth,
                     bool)
    : platform::StackView(bounds),
      fillColor_(fillColor),
      strokeColor_(strokeColor),
      lineWidth_(lineWidth),
      radius_(bounds.height / veltroui::VeltroUIUtils::kRingRadiusDivisor),
      circle_(std::make_shared<platform::View>()) {
    setBackgroundColor(platform::Color::clear());
    setUserInteractionEnabled(false);
    setFixedHeight(bounds.height);
    setFixedWidth(bounds.width);
    circle_->setBackgroundColor(fillColor);
    circle_->setBorderColor(strokeColor);
    circle_->setUserInteractionEnabled(false);
    addSubview(circle_);
    drawAt(1.0);
}

void Pulsating::drawAt(double scale) {
    const auto bounds = frame();
    // A whole radius: the window draws a corner radius of whole points only.
    const double side = 2 * std::round(radius_ * scale);
    circle_->setFrame({bounds.width / 2 - side / 2, bounds.height / 2 - side / 2, side, side});
    circle_->setCornerRadius(side / 2);
    // The stroke grows with the ring, as a scaled layer's does.
    circle_->setBorderWidth(lineWidth_ * scale);
}

std::shared_ptr<Pulsating> Pulsating::make(platform::Rect bounds, platform::Color fillColor,
                                           platform::Color strokeColor, double lineWidth, bool addAnimation) {
    auto ring = std::make_shared<Pulsating>(bounds, fillColor, strokeColor, lineWidth, addAnimation);
    if (!addAnimation) return ring;
    // The queued start holds the ring weakly: a ring its creator dropped
    // before the start came has no one to breathe for.
    std::weak_ptr<Pulsating> weak = ring;
    platform::DispatchQueue::global()->async([weak] {
        platform::DispatchQueue::main()->async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->pulse_ = Pulse{};
            // The frames run while the ring is on screen; one taken off breathes no more.
            auto frame = std::make_shared<int>(0);
            platform::Timer::scheduled(1 / kFramesPerSecond, true, [weak, frame](platform::Timer& timer) {
                auto shown = weak.lock();
                if (!shown || !shown->superview()) return timer.invalidate();
                shown->drawAt(shown->scaleAt(++*frame / kFramesPerSecond));
            });
        });
    });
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
