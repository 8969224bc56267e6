#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"

#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltroui {

void BaseTableViewCell::configure(const std::shared_ptr<ListRowItem>& item) {
    item_ = item;
    if (item) setAccessibilityIdentifier(item->id);
}

void BaseTableViewCell::prepareForReuse() {
    platform::TableViewCell::prepareForReuse();
    item_.reset();
}

} // namespace veltroui
