/*
 * Finishes each payment cell just before it is displayed, after the base manager has done its own
 * part.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityTVM.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/TableViewCell/PaymentHistoryTableViewCell.hpp"

namespace veltro {

void PaymentActivityTVM::willDisplay(platform::TableView& table, platform::TableViewCell& cell,
                                     const platform::IndexPath& indexPath) {
    ListRowTableViewManager::willDisplay(table, cell, indexPath);
    // Other cells, such as those of dividers, fail the cast and keep what the base gave them.
    if (auto* payment = dynamic_cast<PaymentHistoryTableViewCell*>(&cell)) {
        payment->layoutIfNeeded();
        payment->setCustomAccessibility();
    }
}

} // namespace veltro
