/*
 * Keeps only the four corner bits: 19 (16 + 2 + 1) is stored as 3.
 */
#include "Platform/UI/RoundedCornersView.hpp"

namespace platform {

void RoundedCornersView::setRoundedCorners(std::uint32_t corners) { assign(roundedCorners_, corners & Corners::all); }

} // namespace platform
