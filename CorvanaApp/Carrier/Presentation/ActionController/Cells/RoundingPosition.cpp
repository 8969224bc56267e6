/*
 * Converts rounding positions to and from integers by searching one shared table, so both
 * directions agree as long as each position and each number appears there once.
 */
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/RoundingPosition.hpp"

#include <array>
#include <utility>

namespace veltro {

namespace {
constexpr std::array<std::pair<RoundingPosition, int>, 4> kRoundingPositionRawValues{{
    {RoundingPosition::top, 0},
    {RoundingPosition::bottom, 1},
    {RoundingPosition::all, 2},
    {RoundingPosition::none, 3},
}};
} // namespace

std::optional<RoundingPosition> roundingPositionFromRawValue(int raw) {
    for (const auto& [position, value] : kRoundingPositionRawValues) {
        if (value == raw) return position;
    }
    return std::nullopt;
}

int rawValue(RoundingPosition position) {
    for (const auto& [entry, value] : kRoundingPositionRawValues) {
        if (entry == position) return value;
    }
    // No entry uses -1, so converting this result back gives no position.
    return -1;
}

} // namespace veltro
