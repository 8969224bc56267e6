/*
 * Builds a payment-history row under a fixed template and keeps the payment texts beside the
 * base's fields.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow31DetailItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

// The base gets just id, template and style, so its title and action keep their defaults;
// cellstyle is separate from style.
ListRow31DetailItem::ListRow31DetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_PAYMENT_HISTORY.identifier,
                   .style = params.style}),
      paymentDateString(std::move(params.paymentDateString)),
      paymentAmountString(std::move(params.paymentAmountString)),
      paymentNickname(std::move(params.paymentNickname)),
      paymentConfirmationNumberString(std::move(params.paymentConfirmationNumberString)),
      cellstyle(params.cellstyle) {}

} // namespace veltro
