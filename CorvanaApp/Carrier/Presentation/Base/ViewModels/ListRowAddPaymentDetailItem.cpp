/*
 * Builds the add-payment row under a fixed template, passing the action and its URI to the base.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAddPaymentDetailItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

// The closure may be empty, and calling an empty std::function throws, so test it first. Whatever
// it captures lives at least as long as this item.
ListRowAddPaymentDetailItem::ListRowAddPaymentDetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .actionURI = std::move(params.actionURI),
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_ADD_PAYMENT.identifier,
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      titleLabel(std::move(params.titleLabel)),
      buttonPressedEventBlock(std::move(params.buttonPressedEventBlock)) {}

} // namespace veltro
