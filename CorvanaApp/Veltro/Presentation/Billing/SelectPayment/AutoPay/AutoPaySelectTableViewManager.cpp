/*
 * Handles a tap on a row of the automatic-payment list by marking plain rows and handing the item
 * to the listener.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectTableViewManager.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentPresenter.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"

namespace veltro {

void AutoPaySelectTableViewManager::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    const auto& data = dataManager();
    if (!data) return;
    auto item = data->item(indexPath);
    if (!item) return;
    // The listener may close the list: this manager stays until the tap is handled.
    auto keep = shared_from_this();
    auto cell = table.cellForRow(indexPath);
    // A row without a cell at the moment, or with another kind of cell, skips the marking and goes
    // straight to the listener.
    if (cell && dynamic_cast<veltroui::ListRowTableViewCell01*>(cell.get())) {
        if (item->id == AutoPaySelectPaymentPresenter::CANCEL_AUTOPAY_ID) {
            // The mark is cleared after the listener has run, so the row ends up unselected
            // whatever the listener did to this cell.
            if (auto listener = delegate()) listener->selectedItem(item);
            cell->setAccessoryType(platform::TableViewCell::AccessoryType::none);
            cell->setSelected(false);
            return;
        }
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::checkmark);
        cell->setBackgroundColor(platform::Color::white());
        cell->setSelected(true);
    }
    if (auto listener = delegate()) listener->selectedItem(item);
}

} // namespace veltro
