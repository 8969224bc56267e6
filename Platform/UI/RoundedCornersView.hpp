#pragma once

#include "Platform/UI/View.hpp"

#include <cstdint>

namespace platform {

// A view whose corner radius rounds only the corners it names, as a rounded
// rectangle cut for the first or the last row of a group is: the others stay
// square. With all four named it is drawn as any view with a corner radius.
class RoundedCornersView : public View {
public:
    // Corners as bits.
    struct Corners {
        static constexpr std::uint32_t topLeft = 1;
        static constexpr std::uint32_t topRight = 2;
        static constexpr std::uint32_t bottomLeft = 4;
        static constexpr std::uint32_t bottomRight = 8;
        static constexpr std::uint32_t all = topLeft | topRight | bottomLeft | bottomRight;
    };

    explicit RoundedCornersView(Rect frame = {}) : View(frame) {}

    std::uint32_t roundedCorners() const { return roundedCorners_; }
    // Bits outside the four corners are dropped.
    void setRoundedCorners(std::uint32_t corners);

private:
    std::uint32_t roundedCorners_ = Corners::all;
};

} // namespace platform
