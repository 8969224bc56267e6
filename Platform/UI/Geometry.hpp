/*
 * Plain value types for layout in doubles, each zero by default and compared field by field,
 * exactly and without tolerance.
 */
#pragma once

namespace platform {

struct Point {
    double x = 0.0;
    double y = 0.0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0.0;
    double height = 0.0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    // The far edges are derived, not stored: y 10 with height 30 gives 40, and a negative height
    // would put maxY above y.
    constexpr double maxY() const { return y + height; }
    constexpr double maxX() const { return x + width; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct EdgeInsets {
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;

    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

} // namespace platform
