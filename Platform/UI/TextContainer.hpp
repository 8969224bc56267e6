#pragma once

namespace platform {

// The region a text view lays its text out in.
struct TextContainer {
    double width = 0.0;
    double height = 0.0;
};

} // namespace platform
