/*
 * Adjusts a cell by its kind: a line's row gets both of its title labels in one shared font, while
 * a cell of another kind loses its selection when its item carries no action.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentTableViewManager.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

void ShoppingIntentTableViewManager::styleCell(veltroui::ListRowTableViewCell& cell,
                                               const std::shared_ptr<veltroui::ListRowItem>& item) {
    // The pointer cast gives null for a cell of another class instead of throwing, so it also
    // serves as the test for a line's row.
    auto* device = dynamic_cast<CurrentDeviceView*>(&cell);
    if (!device) {
        // The question and the groups' titles are only read: no stop for the keyboard.
        if (item && item->action == rizirara::Action::NONE) cell.disableSelection();
        return;
    }
    const auto font =
        veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle, false, platform::FontWeight::medium);
    device->deviceNameLabel()->setFont(font);
    device->deviceContractTypeLabel()->setFont(font);
}

} // namespace veltro
