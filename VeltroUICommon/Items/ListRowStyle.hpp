#pragma once

#include <optional>

namespace veltroui {

// The look of a list row. Each cell decides in decorateCell what a style means
// for it; callers name styles by position.
enum class ListRowStyle {
    style0,  // plain: white row
    style1,  // page: the application background
    style2,  // card: white with rounded corners and a shadow
    style3,  // muted: grey background, secondary text
    style4,  // emphasis: bold title in the brand colour
    style5,  // compact: no separator, tight margins
    style6,  // inverse: dark background, white text
};

// The style at a position (0 to 6); nothing for any other number.
constexpr std::optional<ListRowStyle> listRowStyleAtPosition(int position) {
    if (position < 0 || position > static_cast<int>(ListRowStyle::style6)) return std::nullopt;
    return static_cast<ListRowStyle>(position);
}

} // namespace veltroui
