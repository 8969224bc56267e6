#pragma once

namespace platform {

// An RGBA colour, each component a fraction from 0 to 1.
struct Color {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;

    static constexpr Color black() { return {0.0, 0.0, 0.0, 1.0}; }
    static constexpr Color white() { return {1.0, 1.0, 1.0, 1.0}; }
    static constexpr Color systemRed() { return {1.0, 0.0, 0.0, 1.0}; }
    static constexpr Color purple() { return {0.5, 0.0, 0.5, 1.0}; }
    static constexpr Color clear() { return {0.0, 0.0, 0.0, 0.0}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace platform
