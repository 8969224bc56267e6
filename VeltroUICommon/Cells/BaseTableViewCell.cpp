#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"

#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltroui {

void BaseTableViewCell::configure(const std::shared_ptr<ListRowItem>& item) {
    item_ = item;
    // A cell handed a row of the same id again (a divider, a store shown
    // anew) keeps its identifier rather than copying it.
    if (item && accessibilityIdentifier() != item->id) setAccessibilityIdentifier(item->id);
}

void BaseTableViewCell::prepareForReuse() {
    platform::TableViewCell::prepareForReuse();
    item_.reset();
}

} // namespace veltroui
