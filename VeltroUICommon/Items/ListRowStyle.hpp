#pragma once

#include <optional>

namespace veltroui {

// The look of a list row. Each cell decides in decorateCell what a style means
// for it; callers name styles by position.
enum class ListRowStyle {
    style0,  // plain: white row
    style1,  // page: the application background
    style2,  // card: white with rounded corners and a shadow
    style3,  // leads on: a row that opens another screen (a disclosure indicator when it acts)
    style4,  // chosen: the current choice of a list, title in the brand colour and a check mark
    style5,  // compact: no separator, tight margins
    style6,  // another choice of a list: a plain row without a mark
};

// The style at a position (0 to 6); nothing for any other number.
constexpr std::optional<ListRowStyle> listRowStyleAtPosition(int position) {
    if (position < 0 || position > static_cast<int>(ListRowStyle::style6)) return std::nullopt;
    return static_cast<ListRowStyle>(position);
}

} // namespace veltroui
