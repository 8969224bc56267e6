#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Views/CarrierAlertView.hpp"

namespace veltro {

ListRowAlertViewItem::ListRowAlertViewItem(Params params) : ListRowItem(std::move(params)) {
    template_ = veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier;
}

double ListRowAlertViewItem::cellHt() { return veltroui::CarrierAlertView::rowHeight(); }

} // namespace veltro
