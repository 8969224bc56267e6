#pragma once

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

namespace platform {

// A quick stroke in one of the allowed directions; discrete: it ends as it
// is recognized.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    // Directions, combinable as a mask.
    enum Direction : unsigned { right = 1u << 0, left = 1u << 1, up = 1u << 2, down = 1u << 3 };
    // The least speed, in points per second along the stroke's main axis,
    // that makes a stroke a swipe.
    static constexpr double kMinimumSpeed = 500.0;

    using GestureRecognizer::GestureRecognizer;

    unsigned direction() const { return direction_; }
    void setDirection(unsigned direction) { direction_ = direction; }
    int numberOfTouchesRequired = 1;

    // The direction of a stroke by its main axis (down is positive y).
    static Direction directionOf(Point translation);

    // A stroke as a person makes it: recognized (the actions run) when it is
    // fast enough along an allowed direction; false otherwise.
    bool stroke(Point translation, double seconds);

private:
    unsigned direction_ = right;
};

} // namespace platform
