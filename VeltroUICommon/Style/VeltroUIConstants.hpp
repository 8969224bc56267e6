/*
 * Holds layout sizes as compile-time constants; CardView, for one, rounds both the card and its
 * background by the same radius from here.
 */
#pragma once

#include "Platform/UI/Geometry.hpp"

namespace veltroui {

// Sizes the screens share.
struct VeltroUIConstants {
    static constexpr double SPACER_HEIGHT = 16.0;
    static constexpr double CELL_CORNER_RADIUS = 8.0;
    static constexpr double SINGLE_BUTTON_HEIGHT = 76.0;
    static constexpr double TWO_BUTTON_HEIGHT = 76.0;
    static constexpr double HEADER_WITH_SUBTITLE_HEIGHT = 72.0;
    static constexpr platform::EdgeInsets CELL_EDGE_INSETS{8.0, 16.0, 8.0, 16.0};
};

} // namespace veltroui
