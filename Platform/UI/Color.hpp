/*
 * Defines a plain colour value with named constants, usable in constant expressions.
 */
#pragma once

namespace platform {

// An RGBA colour, each component a fraction from 0 to 1.
struct Color {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    // Opaque by default, so a default-constructed Color equals black().
    double alpha = 1.0;

    static constexpr Color black() { return {0.0, 0.0, 0.0, 1.0}; }
    static constexpr Color white() { return {1.0, 1.0, 1.0, 1.0}; }
    static constexpr Color systemRed() { return {1.0, 0.0, 0.0, 1.0}; }
    static constexpr Color purple() { return {0.5, 0.0, 0.5, 1.0}; }
    static constexpr Color clear() { return {0.0, 0.0, 0.0, 0.0}; }
    static constexpr Color gray() { return {0.5, 0.5, 0.5, 1.0}; }
    static constexpr Color lightGray() { return {2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0}; }
    static constexpr Color systemBlue() { return {0.0, 122.0 / 255.0, 1.0, 1.0}; }

    // Replaces the alpha rather than multiplying it: clear().withAlpha(0.5) is half-opaque black.
    constexpr Color withAlpha(double value) const { return {red, green, blue, value}; }

    // Compares the four doubles exactly, so a colour reached by other arithmetic can differ from
    // lightGray() in the last bit.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace platform
