/*
 * Marks the selected line's row with a checkmark and clears the mark from the rest.
 */
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersTableViewMananger.hpp"

#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberListItem.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace veltro {

void SubscribersTableViewMananger::styleCell(veltroui::ListRowTableViewCell& cell,
                                             const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto line = std::dynamic_pointer_cast<SubscriberListItem>(item);
    // Both outcomes set the accessory, so a cell that carried a checkmark before loses it here; a
    // row of another type gets none.
    cell.setAccessoryType(line && line->isSelected ? platform::TableViewCell::AccessoryType::checkmark
                                                   : platform::TableViewCell::AccessoryType::none);
}

} // namespace veltro
