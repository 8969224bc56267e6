#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/MultiSelectTableViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace veltro {

void MultiSelectTableViewManager::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    auto cell = table.cellForRow(indexPath);
    if (!std::dynamic_pointer_cast<ListRowThreeLabelTableViewCell>(cell)) {
        table.deselectRow(indexPath, true);
        return;
    }
    ListRowTableViewManager::didSelectRowAt(table, indexPath);
    using Accessory = platform::TableViewCell::AccessoryType;
    cell->setAccessoryType(cell->accessoryType() == Accessory::checkmark ? Accessory::none : Accessory::checkmark);
}

} // namespace veltro
