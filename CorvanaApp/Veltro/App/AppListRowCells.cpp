/*
 * Hands the screens' cells and views to ApplicationListRowCells in a single addCells call, made of
 * a registering block and a list of nib names. The block fills the shared cell registry by
 * identifier and registers other views by nib name, some through their own registerNib. A
 * function-local static guards the call, so repeated calls of registerAll add nothing more.
 */
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRow30TableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRowCircleViewLabel01Cell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/ListRowTermsAndConditionsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/TableViewCell/PaymentHistoryTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/TableViewCells/SelectPaymentTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/Cells/TwoLinkTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageIconMessageTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineItemTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageProgressGraphTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

void AppListRowCells::registerAll() {
    // The language runs this initialiser once, even if several threads arrive together; later
    // calls find the value set and skip the lambda. The bool exists only to give the static
    // something to hold.
    static const bool registered = [] {
        using Cells = ApplicationListRowCells;
        using I = veltroui::ListRowCellIdentifier;
        // A new cell that is loaded by nib needs attention in both arguments: its registration in
        // the block and its name in the list after it. The names come either from the class's
        // kNibName or from the identifier's nibName. LIST_ROW_30, for example, is listed through
        // ListRow30TableViewCell::kNibName, but LIST_ROW_USAGE through its identifier.
        Cells::addCells(
            [] {
                // Taken by reference, so the registrations below reach the shared registry and not
                // a local copy.
                auto& registry = veltroui::ListRowCellRegistry::shared();
                // Each identifier is paired with a factory for one cell class, so the template
                // argument decides which class a row with that identifier gets.
                registry.registerCell(I::TWO_LINK_CELL, Cells::cellFactory<TwoLinkTableViewCell>());
                registry.registerCell(I::LIST_ROW_CIRCLE_01, Cells::cellFactory<ListRowCircleViewLabel01Cell>());
                registry.registerCell(I::LIST_ROW_30, Cells::cellFactory<ListRow30TableViewCell>());
                registry.registerCell(I::LIST_ROW_PAYMENT_HISTORY, Cells::cellFactory<PaymentHistoryTableViewCell>());
                registry.registerCell(I::LIST_ROW_SELECT_PAYMENT, Cells::cellFactory<SelectPaymentTableViewCell>());
                registry.registerCell(I::CURRENT_DEVICE, Cells::cellFactory<CurrentDeviceView>());
                // A package's device row and the cart's totals card.
                registry.registerCell(I::DEVICE_CELL, Cells::cellFactory<DeviceCell>());
                // This view registers its own nib, as PhoneSpecsView and PhoneWallFilterView do
                // below, so changes to how it is registered belong in its class.
                CartSummaryView::registerNib();
                // The specs row and PhoneSpecsView are separate registrations: the row is found by
                // identifier, and the view registers its nib itself. Both names are in the list.
                registry.registerCell(I::PHONE_SPECS_CELL, Cells::cellFactory<PhoneSpecsTableViewCell>());
                PhoneSpecsView::registerNib();
                PhoneWallFilterView::registerNib();
                // The Usage tab's cards, their lines and the billing-cycle bar.
                registry.registerCell(I::LIST_ROW_USAGE, Cells::cellFactory<UsageLineTableViewCell>());
                registry.registerCell(I::LIST_ROW_USAGE_LINE, Cells::cellFactory<UsageLineItemTableViewCell>());
                registry.registerCell(I::LIST_ROW_USAGE_PROGRESS_BAR,
                                      Cells::cellFactory<UsageProgressGraphTableViewCell>());
                // Registered by nib name alone; this block gives the class no identifier in the
                // registry.
                Cells::registerViewNib<UsageIconMessageTableViewCell>(UsageIconMessageTableViewCell::kNibName);
                // CurrentDeviceView is registered twice on purpose of use: as a cell under
                // CURRENT_DEVICE above, and here as a view under its nib name. Removing one leaves
                // the other way of asking for it in place.
                Cells::registerViewNib<CurrentDeviceView>(CurrentDeviceView::kNibName);
                Cells::registerViewNib<ListRowTermsAndConditionsTableViewCell>(
                    ListRowTermsAndConditionsTableViewCell::kNibName);
            },
            {ListRow30TableViewCell::kNibName, I::LIST_ROW_CIRCLE_01.nibName, SelectPaymentTableViewCell::kNibName,
             ListRowTermsAndConditionsTableViewCell::kNibName, I::PHONE_SPECS_CELL.nibName, PhoneSpecsView::kNibName,
             PhoneWallFilterView::kNibName, I::LIST_ROW_USAGE.nibName, I::LIST_ROW_USAGE_LINE.nibName,
             I::LIST_ROW_USAGE_PROGRESS_BAR.nibName, UsageIconMessageTableViewCell::kNibName, DeviceCell::kNibName,
             CartSummaryView::kNibName});
        return true;
    }();
    (void)registered;
}

} // namespace veltro
