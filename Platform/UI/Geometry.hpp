#pragma once

namespace platform {

struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
