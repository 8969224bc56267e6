#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/StackView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A ring drawn over the given bounds: a full circle about their centre,
// filled and stroked in the given colours, its radius the bounds' height over
// the kit's ring divisor. With its animation it breathes for ever: it grows to
// 1.1 times its size over 0.65 seconds, then back, eased out, about the
// centre of its bounds, drawn frame by frame while it is on screen. The
// circle is a view of its own placed by its frame (the ring holds it outside
// any arrangement, as a stack does).
// It sits beside the welcome screen, its one user, rather than with the store
// locator's pulses (`PulseOut`, `PulseIn`), with which it shares nothing.
class Pulsating : public platform::StackView {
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
    // Frames drawn while the ring breathes, a second.
    static constexpr double kFramesPerSecond = 30;

    Pulsating(platform::Rect bounds, platform::Color fillColor, platform::Color strokeColor, double lineWidth,
              bool addAnimation);

    // Starts the breath on a later turn of the main queue (after a hop through
    // a background queue), once the creator has put the ring on screen.
    static std::shared_ptr<Pulsating> make(platform::Rect bounds, platform::Color fillColor,
                                           platform::Color strokeColor, double lineWidth, bool addAnimation);

    platform::Color fillColor() const { return fillColor_; }
    platform::Color strokeColor() const { return strokeColor_; }
    double lineWidth() const { return lineWidth_; }
    // A getter alone: the circle is drawn anew from it at every frame, so a
    // radius set later would redraw the ring rather than leave a path made once.
    double radius() const { return radius_; }
    // The drawn circle, in the ring's own coordinates.
    const std::shared_ptr<platform::View>& circle() const { return circle_; }
    // The running breath; none for a still ring, and none until it has started.
    const std::optional<Pulse>& pulse() const { return pulse_; }
    // The ring's scale `seconds` after the breath started (1 for a still ring).
    double scaleAt(double seconds) const;

private:
    // Draws the circle at `scale` times its size about the bounds' centre, in
    // place of a shape layer's path (an arc of `radius` about the centre) and
    // the scale its animation would apply: the desktop has no shape layers, so
    // the circle is a rounded view drawn anew at each frame's scale.
    void drawAt(double scale);

    platform::Color fillColor_;
    platform::Color strokeColor_;
    double lineWidth_;
    double radius_;
    std::shared_ptr<platform::View> circle_;
    std::optional<Pulse> pulse_;
};

} // namespace veltro
