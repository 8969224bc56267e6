#pragma once

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

namespace platform {

// A drag: begins, changes with each movement and ends. The translation is
// the movement since the gesture began (or since it was last reset); the
// velocity, in points per second, is that of the latest movement. Views are
// not transformed, so a translation reads the same in every view; the view
// arguments only name where the caller reads it.
class PanGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    Point translation(const View* in = nullptr) const;
    void setTranslation(Point translation, const View* in = nullptr);
    Point velocity(const View* in = nullptr) const;

    // Whether touches wait for the recognizer before reaching the view's own
    // controls; kept for the owner, the desktop delivers them at once.
    bool delaysTouchesBegan = false;
    bool delaysTouchesEnded = true;

    // The gesture as a person makes it (the driver's drag, the window's
    // mouse): begin, move by `delta` over `seconds`, end. Each runs the
    // actions with the new state; false when the recognizer is disabled, the
    // delegate refuses the beginning, or no gesture is under way.
    bool begin();
    bool move(Point delta, double seconds);
    bool end();
    bool cancel();

private:
    Point translation_;
    Point velocity_;
};

} // namespace platform
