#pragma once

#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltroui {

// An empty row of a given height.
class ListRowSpacerItem : public ListRowItem {
public:
    // By default the row draws the separator line below it, as other rows do.
    static std::shared_ptr<ListRowSpacerItem> create(double height, platform::Color color = platform::Color::clear(),
                                                     bool showSeparator = true,
                                                     rizirara::Action action = rizirara::Action::NONE);

    ListRowSpacerItem(double height, platform::Color color, bool showSeparator, rizirara::Action action);

    double height;
    platform::Color color;
    bool showSeparator;
};

} // namespace veltroui
