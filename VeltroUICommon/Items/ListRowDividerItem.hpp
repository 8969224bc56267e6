#pragma once

#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Items/DividerStyle.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltroui {

// A divider line row.
class ListRowDividerItem final : public ListRowItem {
public:
    // Defaults: the style at position 3, a clear row, the divider grey.
    static std::shared_ptr<ListRowDividerItem> create(std::optional<DividerStyle> style = std::nullopt,
                                                      std::optional<platform::Color> bgColor = std::nullopt,
                                                      std::optional<platform::Color> color = std::nullopt);

    ListRowDividerItem(DividerStyle style, platform::Color bgColor, platform::Color color);

    DividerStyle dividerStyle;
    platform::Color bgColor;
    platform::Color color;
};

} // namespace veltroui
