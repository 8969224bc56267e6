/*
 * Makes empty rows of a chosen height, bound to the spacer cell, with the height brought into a
 * usable range during construction.
 */
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

#include <algorithm>
#include <cmath>

namespace veltroui {

std::shared_ptr<ListRowSpacerItem> ListRowSpacerItem::create(double height, platform::Color color, bool showSeparator,
                                                             rizirara::Action action) {
    return std::make_shared<ListRowSpacerItem>(height, color, showSeparator, action);
}

// A height of 24 stays 24, while -8, NaN and infinity all become 0. The finite check is what stops
// infinity, which std::max alone would let through. The spacers share one id, as dividers do.
ListRowSpacerItem::ListRowSpacerItem(double h, platform::Color c, bool separator, rizirara::Action a)
    : ListRowItem(Params{.id = ListRowCellIdentifier::LIST_ROW_SPACER_01.identifier,
                         .action = a,
                         .template_ = ListRowCellIdentifier::LIST_ROW_SPACER_01.identifier}),
      height(std::isfinite(h) ? std::max(0.0, h) : 0.0),
      color(c),
      showSeparator(separator) {}

} // namespace veltroui
