#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ListRowSelectPaymentDetailItem::ListRowSelectPaymentDetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .action = params.action,
                   .actionURI = std::move(params.actionURI),
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_SELECT_PAYMENT.identifier,
                   .style = params.style,
                   .extra = std::move(params.extra),
                   .attributedTitle = std::move(params.attributedTitle),
                   .attributedSubTitle = std::move(params.attributedSubTitle),
                   .choice = true}),
      paymentImage(std::move(params.paymentImage)),
      isExpired(params.isExpired),
      attributedSubsubTitle(std::move(params.attributedSubsubTitle)) {}

} // namespace veltro
