#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/MultiSelectTableViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace veltro {

void MultiSelectTableViewManager::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    auto cell = table.cellForRow(indexPath);
    // Only an option is chosen: a tap on the divider between two, passed on,
    // would count the divider's empty id as a chosen value and turn Submit on
    // with no option ticked.
    if (!isChoice(cell.get())) {
        table.deselectRow(indexPath, true);
        return;
    }
    ListRowTableViewManager::didSelectRowAt(table, indexPath);
    using Accessory = platform::TableViewCell::AccessoryType;
    cell->setAccessoryType(cell->accessoryType() == Accessory::checkmark ? Accessory::none : Accessory::checkmark);
}

bool MultiSelectTableViewManager::answersTapOn(const veltroui::ListRowItem&,
                                               const veltroui::ListRowTableViewCell& cell) const {
    return isChoice(&cell);
}

bool MultiSelectTableViewManager::isChoice(const platform::TableViewCell* cell) {
    return dynamic_cast<const ListRowThreeLabelTableViewCell*>(cell) != nullptr;
}

} // namespace veltro
