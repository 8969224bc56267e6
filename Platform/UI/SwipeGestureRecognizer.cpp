/*
 * Judges a finished stroke by its longer axis alone, asks the delegate only once the stroke
 * qualifies, then passes through ended and back to possible around the actions.
 */
#include "Platform/UI/SwipeGestureRecognizer.hpp"

#include <cmath>

namespace platform {

SwipeGestureRecognizer::Direction SwipeGestureRecognizer::directionOf(Point translation) {
    if (std::abs(translation.x) >= std::abs(translation.y)) return translation.x < 0 ? left : right;
    return translation.y < 0 ? up : down;
}

bool SwipeGestureRecognizer::stroke(Point translation, double seconds) {
    if (!isEnabled()) return false;
    const Direction along = directionOf(translation);
    const double distance = std::max(std::abs(translation.x), std::abs(translation.y));
    // 100 points in 0.2 seconds is exactly 500 a second and passes.
    if ((direction_ & along) == 0 || distance <= 0.0 || !(seconds > 0.0) || distance / seconds < kMinimumSpeed) {
        return false;
    }
    if (!delegateAllowsBegin()) return false;
    setState(GestureState::ended);
    const bool ran = fire();
    setState(GestureState::possible);
    return ran;
}

} // namespace platform
