#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCreditCardDetailItem.hpp"

#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ListRowCreditCardDetailItem::ListRowCreditCardDetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CREDIT_CARD.identifier,
                   .style = params.style}),
      titleLabel(std::move(params.titleLabel)),
      paymentImage(std::move(params.paymentImage)),
      cardLastFour(std::move(params.cardLastFour)),
      expirationDate(std::move(params.expirationDate)),
      primaryLabel(std::move(params.primaryLabel)),
      primary(params.primary),
      autoPay(params.autoPay),
      paymentType(params.paymentType),
      methodId(std::move(params.methodId)),
      creditCardType(std::move(params.creditCardType)),
      modelData(std::move(params.modelData)),
      futurePaymentData(std::move(params.futurePaymentData)),
      nickname(std::move(params.nickname)),
      zipcode(std::move(params.zipcode)),
      pinlessDebit(params.pinlessDebit),
      expanded(params.expanded),
      warningBlock(std::move(params.warningBlock)),
      removeBtnClickedBlock(std::move(params.removeBtnClickedBlock)),
      saveBtnClickedBlock(std::move(params.saveBtnClickedBlock)),
      collapseAllCells(std::move(params.collapseAllCells)),
      creditCardCellStyle(params.creditCardCellStyle) {}

} // namespace veltro
