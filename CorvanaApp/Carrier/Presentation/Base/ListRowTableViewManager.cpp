/*
 * Adds the application's own steps to the kit's table handling: after the kit has built a cell,
 * its right button or its expanding delegate is connected according to the cell's type. Heights
 * come from the alert item, from the kit, or from what an expanding cell reports while it is
 * shown.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "Platform/UI/Button.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ListRowTableViewManager::ListRowTableViewManager() { ApplicationListRowCells::registerAll(); }

std::shared_ptr<platform::TableViewCell> ListRowTableViewManager::cellForRowAt(platform::TableView& table,
                                                                               const platform::IndexPath& indexPath) {
    auto cell = veltroui::BaseListRowTableViewManager::cellForRowAt(table, indexPath);
    if (auto buttons = buttonCells_.cast(cell)) {
        setRightButton(buttons->rightButton());
        // The state is applied on every build, because it may have been decided while this row had
        // no cell.
        if (auto right = buttons->rightButton()) right->setEnabled(rightButtonEnabled());
    }
    if (auto expandable = expandableCells_.cast(cell)) {
        // The manager must be owned by a shared_ptr by now, or shared_from_this throws.
        expandable->setDelegate(std::dynamic_pointer_cast<ExpandableCellDelegate>(shared_from_this()));
    }
    return cell;
}

std::optional<double> ListRowTableViewManager::heightForRowAt(platform::TableView& table,
                                                              const platform::IndexPath& indexPath) {
    // Every alert item has the banner's height. A row of another kind that
    // names the alert template is not read as an alert item: it keeps the
    // kit's height, as its cell draws no banner for it.
    if (const auto* item = dataManager() ? dataManager()->itemAt(indexPath) : nullptr;
        item && item->template_ == veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier &&
        dynamic_cast<const ListRowAlertViewItem*>(item)) {
        return ListRowAlertViewItem::cellHt();
    }
    return veltroui::BaseListRowTableViewManager::heightForRowAt(table, indexPath);
}

void ListRowTableViewManager::updateTableViewCellHeight(platform::TableView& table,
                                                        const platform::IndexPath& indexPath) {
    // The table returns a cell only for a row it currently shows, so for other rows the recorded
    // height stays as it was.
    auto cell = table.cellForRow(indexPath);
    if (!cell) return;
    cellHeightsDictionary[indexPath] = cell->frame().height;
}

} // namespace veltro
